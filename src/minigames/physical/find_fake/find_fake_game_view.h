#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

/// Where the find-the-fake table stands in the main scene.
inline constexpr glm::vec3 FindFakeTableCentre{4200, 0, 0};
/// The most copies a group may have: four cards side by side fill a portrait screen's width.
inline constexpr int FindFakeMostCopies = 4;

/// Builds the find-the-fake game: its state and camera pose, the dressed table with the deck and the row, the copy
/// template with its flaw and gauge, the magnifier with its lens camera, the sounds and the first-level guide on
/// `overlay` (a screen canvas). Call it while the main scene is built, with a drawing context current.
void BuildFindFakeGame(Scene& scene, Object& overlay);

#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

/// Where the sort game's table stands in the main scene.
inline constexpr glm::vec3 SortTableCentre{2100, 0, 0};
/// The most stacks a portrait screen holds clear of the HUD and the banner: three rows of three.
inline constexpr int SortMaxStacks = 9;

/// Builds the sort game: its state and camera pose, the dressed table with the deck the cards are dealt from, the
/// card and stack templates, its sounds and the first-level guide on `overlay` (a screen canvas). Call it while the
/// main scene is built.
void BuildSortGame(Scene& scene, Object& overlay);

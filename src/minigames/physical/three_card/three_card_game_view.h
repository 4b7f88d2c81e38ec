#pragma once

#include <glm/glm.hpp>

class Scene;

/// Where the three-card game's table stands in the main scene.
inline constexpr glm::vec3 ThreeCardTableCentre{5100, 0, 0};

/// Builds the three-card prize game: its state with the row, stack and reveal marks, the camera pose, the dressed
/// table, the card template, its screen, sounds and vibration, and links the state into the game start. Call it
/// while the main scene is built.
void BuildThreeCardGame(Scene& scene);

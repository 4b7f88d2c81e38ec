#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

/// Where the memory game's table stands in the main scene.
inline constexpr glm::vec3 MemoryTableCentre{1800, 0, 0};

/// Builds the memory game: its state and camera pose, the dressed table with the deck the cards are dealt from,
/// the card template and the first-level guide on `overlay` (a screen canvas). Call it while the main scene is built.
void BuildMemoryGame(Scene& scene, Object& overlay);

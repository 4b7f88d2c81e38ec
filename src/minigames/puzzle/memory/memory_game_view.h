#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

/// The memory game's authored layouts.
inline constexpr const char* MemoryPatternsPath = "ScriptableData/Design/MiniGames/MemoryPatterns";
/// The widest and deepest layout a portrait screen holds clear of the HUD and the banner, in cards.
inline constexpr int MemoryMaxColumns = 4, MemoryMaxRows = 6;

/// Where the memory game's table stands in the main scene.
inline constexpr glm::vec3 MemoryTableCentre{1800, 0, 0};

/// Builds the memory game: its state and camera pose, the dressed table with the deck the cards are dealt from,
/// the card template and the first-level guide on `overlay` (a screen canvas). Call it while the main scene is built.
void BuildMemoryGame(Scene& scene, Object& overlay);

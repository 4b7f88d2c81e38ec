#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

/// The mahjong game's authored layouts.
inline constexpr const char* MahjongPatternsPath = "ScriptableData/Design/MiniGames/MahjongPatterns";
/// The widest and deepest heap a portrait screen holds clear of the HUD and the banner, in cards of its ground
/// layer, and the most layers a heap may stack.
inline constexpr int MahjongMaxColumns = 5, MahjongMaxRows = 6, MahjongMaxLayers = 4;

/// Where the mahjong game's table stands in the main scene.
inline constexpr glm::vec3 MahjongTableCentre{2400, 0, 0};

/// Builds the mahjong game: its state and camera pose, the dressed table, the card template and the first-level
/// guide on `overlay` (a screen canvas). Call it while the main scene is built.
void BuildMahjongGame(Scene& scene, Object& overlay);

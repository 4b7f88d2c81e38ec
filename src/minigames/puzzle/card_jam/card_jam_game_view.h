#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

/// Where the card-jam game's table stands in the main scene.
inline constexpr glm::vec3 CardJamTableCentre{2700, 0, 0};
/// What a portrait screen holds clear of the HUD and the banner: columns side by side, slots in the bar, and cards
/// in one column.
inline constexpr int CardJamMaxColumns = 5, CardJamMaxSlots = 7, CardJamMaxColumnCards = 6;
/// A card in the bar is shown at this share of its size, so a bar of seven fits the screen's width.
inline constexpr float CardJamSlotScale = 0.66f;

/// Builds the card-jam game: its state and camera pose, the dressed table, the card, column and slot templates,
/// its sounds, the game-over panel and the first-level guide on `overlay` (a screen canvas). Call it while the main
/// scene is built.
void BuildCardJamGame(Scene& scene, Object& overlay);

#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

/// Where the type-matchup battle's table stands in the main scene.
inline constexpr glm::vec3 TypeBattleTableCentre{4500, 0, 0};
/// The most cards a hand holds: six side by side fill a portrait screen's width.
inline constexpr int TypeBattleMostCards = 6;

/// Builds the type-matchup battle: its state and camera pose, the dressed table with the two hands and their
/// places, the card template with its type badge and bursts, the hint panel, the turn line, the sounds and the
/// first-level guide on `overlay` (a screen canvas). Call it while the main scene is built.
void BuildTypeBattleGame(Scene& scene, Object& overlay);

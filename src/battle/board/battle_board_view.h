#pragma once

#include <glm/glm.hpp>
#include <string>

class Object;
class Scene;

namespace TournamentBattle {
class TournamentBattleCard;
}

/// Where the battle board stands in the main scene.
inline constexpr glm::vec3 BattleBoardCentre{3000, 0, 0};

/// Builds the card battle: its state with the camera pose, both sides' piles, hands and ground slots on a dressed
/// play mat (wood floor, felt cloth, the two rows), the card template, the screen HUD, the tutorial driver and its
/// overlay, the sound and haptic players. Call it while the main scene is built.
void BuildBattleBoard(Scene& scene);

/// A battle card without its looks, on a new child of `parent` named `name`: the card, the box the pointer's ray
/// picks and the click target that hands presses to the card. The board's card template dresses it.
TournamentBattle::TournamentBattleCard& BuildBareBattleCard(Object& parent, std::string name);

#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class ParticlePoolObject;
class PoolData;
class Tween;

namespace TournamentBattle {

class TournamentBattleAbility;
class TournamentBattleCard;
class TournamentBattleState;

/// What the ability run-times ask of the board, said once.
namespace BattleQueries {

using Cards = std::vector<Ref<TournamentBattleCard>>;

/// The battle state every ability routine runs on; throws when there is none.
TournamentBattleState& Battle();
/// The card still sits in a slot of its owner's ground: not gone, not being destroyed, not removed by a death.
bool OnBoard(const Ref<TournamentBattleCard>& card);
/// The cards of the list that are still on the board, in order: what a run acts on after a wait.
Cards StillOnBoard(const Cards& cards);
/// The ability the card carries, or null.
const TournamentBattleAbility* AbilityOf(const TournamentBattleCard& card);
/// Where projectiles land and effects appear: half a unit above the card.
glm::vec3 LandingPoint(const TournamentBattleCard& card);
/// One effect from the pool, placed at `at`; none when the pool is not authored or was never made.
ParticlePoolObject* PlaceEffect(PoolData* pool, glm::vec3 at);
/// Starts every routine on the battle state and waits until all have ended.
Routine WaitAll(std::vector<Routine> routines);
Routine WaitFor(Tween tween);

}  // namespace BattleQueries

}  // namespace TournamentBattle

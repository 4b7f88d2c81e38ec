#pragma once

class Scene;

namespace TournamentBattle {

class TournamentBattleState;

/// The battle's screen canvas: the turn banner, the call to attack, the result with its confetti and money counter,
/// and the two sides' name plates. Shown while the battle state is, from its `Init` to its `Dispose`.
void BuildBattleHud(Scene& scene, TournamentBattleState& state);

}  // namespace TournamentBattle

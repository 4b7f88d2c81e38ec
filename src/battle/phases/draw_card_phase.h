#pragma once

#include "battle/battle_match_result.h"
#include "battle/state/tournament_battle_state.h"
#include "engine/routines/routine.h"

namespace TournamentBattle {
class TournamentBattleActor;
}

namespace TournamentBattle::Phases {

/// The first refill of a battle, and the refill every attack and every pass of abilities or effects ends with. A
/// refill flies cards from a side's pile into its empty slots; a side left with nothing to draw and nothing on its
/// ground ends the battle, through the game-completed sequence, which the refill waits for. Nothing is drawn once
/// the battle has ended, so the sequence starts at most once.
class DrawCardPhase final : public TournamentBattleState::Phase {
public:
    using TournamentBattleState::Phase::Phase;

    /// The player's side, then the opponent's.
    static Routine Co_DrawAndPlaceCards(TournamentBattleState& ctx);
    static Routine Co_DrawAndPlaceCards(TournamentBattleActor& actor);
    /// Both sides out is a draw; else the player out a loss; else the opponent out a win.
    static bool CheckForGameOver(BattleMatchResult& result);

    void Enter() override;
    void Update() override {}
    void Exit() override {}

private:
    Routine FirstDraw();
    static Routine NewAbilityHint(TournamentBattleCard& card);
};

}  // namespace TournamentBattle::Phases

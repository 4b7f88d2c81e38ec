#pragma once

#include "battle/battle_side.h"
#include "battle/state/tournament_battle_state.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

namespace TournamentBattle {
class TournamentBattleCard;
}

namespace TournamentBattle::Phases {

/// The scripted first turns of the tutorial battle, in place of the normal turns: two of the player's and two of
/// the opponent's, with fixed attackers and targets, each paused on the tutorial's steps. Then the tutorial is
/// complete and the battle goes on as a normal one with the cards left. The scripted turns run no status effects
/// and no before- or after-attack abilities; their melee removals run no `Death` or `Kill` abilities.
class TutorialPhase final : public TournamentBattleState::Phase {
public:
    static inline Event<TournamentBattleSide> OnTurnStart;
    static inline Event<> OnAttackPerformed;

    using TournamentBattleState::Phase::Phase;

    /// Whether the scripted ranged attack is still under way: the step that explains it waits for its target to
    /// fall, or for the attack to be over if it somehow does not.
    static bool RangedAttackRunning() { return _rangedAttack.IsRunning(); }

    TournamentBattleCard* PlayerCard() const { return _playerCard.Get(); }
    TournamentBattleCard* OpponentCard() const { return _opponentCard.Get(); }

    void Enter() override;
    void Update() override {}
    void Exit() override {}

private:
    Routine ScriptedTurns();
    Routine ScriptedSelection(int playerSlot, int opponentSlot, int firstStep);
    Routine ScriptedMeleeAttack(TournamentBattleCard& attacker, TournamentBattleCard& target, int step);
    Routine ScriptedRangedAttack(TournamentBattleCard& attacker, TournamentBattleCard& target, int step);

    static inline RoutineHandle _rangedAttack;
    Ref<TournamentBattleCard> _playerCard;
    Ref<TournamentBattleCard> _opponentCard;
};

}  // namespace TournamentBattle::Phases

#pragma once

#include <functional>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/status_effects.h"
#include "battle/battle_side.h"
#include "battle/state/tournament_battle_state.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"

namespace TournamentBattle {
class TournamentBattleActor;
class TournamentBattleCard;
}  // namespace TournamentBattle

namespace TournamentBattle::Phases {

/// Base of the two turn phases, and home of what every turn, ability and status effect shares: the turn routine
/// (turn-start effects, before-attack abilities, the attack with its refill, after-attack abilities, turn-end
/// effects), the ability calls and the one damage step.
///
/// Every step stops once the battle has ended. Cards may leave the board at any wait: the passes walk only the
/// slots occupied when they reach them, and every routine holds cards by weak reference.
class AttackPhase : public TournamentBattleState::Phase {
public:
    static inline Event<TournamentBattleSide> OnTurnStart;
    static inline Event<TournamentBattleSide> OnAttackDone;

    /// Seconds a hurt card keeps its slot before the step decides whether it dies, and after it died.
    static constexpr float DeathWindow = 1.3f, AfterDeath = 0.5f;

    /// The one damage step: takes the damage off through the card's modifier, waits through the death window, and
    /// when the card's power is then 0 and this step brought it there, runs its `Death` ability (target: the
    /// attacker, maybe none), then the attacker's `Kill` ability while the attacker is on the board, and removes
    /// the card. A card dies once: overlapping steps that find it at 0 leave it to the step that brought it there.
    static Routine Damage(TournamentBattleCard& card, int damage, bool doHurtShakeAnimation,
                          TournamentBattleCard* attacker);
    /// Runs the card's extra behaviour when it triggers at `time`, after the ability icon's flash.
    static Routine ExecuteSpecialAbility(TournamentBattleCard& card, TournamentBattleCard* target,
                                         AbilityActivationTime time);
    /// Each ready card of the side in slot order, with no target; then both sides refill.
    static Routine ExecuteSpecialAbilities(TournamentBattleActor& actor, AbilityActivationTime time);
    /// Every card's effect that triggers at `time`: the turn side's ground, then the other's; then both refill.
    static Routine ExecuteStatusEffects(TournamentBattleActor& turnActor, StatusEffect::TriggerTime time);
    /// Ends every effect with no ticks left, the player's ground first.
    static void RemoveExpiredStatusEffects();

    void Update() override {}
    void Exit() override {}

protected:
    /// The turn of `actor`'s side around its attack routine; switches to the other side's turn at the end.
    Routine CO_Attack(TournamentBattleActor& actor, std::function<Routine()> attack);
    virtual void PassTurn() = 0;
};

}  // namespace TournamentBattle::Phases

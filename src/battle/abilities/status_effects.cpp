/*
 * Carries out what a status does when its trigger time comes and how it is undone. Each Execute
 * that applies counts one tick first, raises its static event, then awaits a shake or the poison
 * damage. OnEnd stops the lasting visual and resets the card's tint.
 */
#include "battle/abilities/status_effects.h"

#include "battle/abilities/battle_queries.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/phases/attack_phase.h"
#include "core/services/pools/particle_pool_object.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace TournamentBattle {

namespace {

constexpr glm::vec4 White{1};

/// The shiver of a frozen or charged card at each turn start.
Routine Shiver(Ref<TournamentBattleCard> card) {
    if (!card) co_return;
    co_await BattleQueries::WaitFor(Tweens::ShakeRotation(card->GetTransform(), 0.3f, {0, 0, 5}, 50, true));
}

}  // namespace

void StatusEffect::SetVfx(ParticlePoolObject* effect) { _vfx = effect; }

void StatusEffect::StopVfx() {
    // A pooled effect that is already inactive is left alone. Dropping the reference afterwards
    // makes a second call do nothing.
    if (_vfx && _vfx->GetObject().ActiveInHierarchy()) _vfx->StopParticles();
    _vfx = nullptr;
}

Routine FreezeStatusEffect::Execute(Ref<TournamentBattleCard> card, TournamentBattleSide) {
    // The side is ignored, so the turn starts of both players count: a duration of 2 gives 4
    // ticks, two turn starts for each side.
    TimerTick();
    OnEffectExecuted.Raise();
    co_await Shiver(card);
}

void FreezeStatusEffect::OnEnd(TournamentBattleCard& card) {
    StopVfx();
    card.SetFilterColor(White);
    card.SetCanAttack(true);
}

Routine ElectrifiedStatusEffect::Execute(Ref<TournamentBattleCard> card, TournamentBattleSide) {
    TimerTick();
    OnEffectExecuted.Raise();
    co_await Shiver(card);
}

void ElectrifiedStatusEffect::OnEnd(TournamentBattleCard& card) {
    StopVfx();
    card.SetFilterColor(White);
    card.SetCanAttack(true);
}

// Only its owner's turn ends count. Poison kills with no attacker, so no card's kill behaviour runs for it.
Routine PoisonStatusEffect::Execute(Ref<TournamentBattleCard> card, TournamentBattleSide turnSide) {
    // Leaves before the tick, so the other side's turn end does not shorten the poison.
    if (!card || !card->Owner() || card->Owner()->Side != turnSide) co_return;
    // Ticks before the damage is awaited, so the last hit is already counted if the card dies from
    // it.
    TimerTick();
    OnPoisonEffect.Raise();
    co_await Phases::AttackPhase::Damage(*card, _damagePerTurn, true, nullptr);
}

void PoisonStatusEffect::OnEnd(TournamentBattleCard& card) {
    StopVfx();
    card.SetFilterColor(White);
}

}  // namespace TournamentBattle

/*
 * Runs a side's turn as a chain of awaited stages, and holds the damage step that strikes share
 * with it. The effect and ability passes end in a refill, which can itself finish the battle, so
 * CO_Attack tests for the end after each stage and reaches PassTurn only if the battle goes on.
 * Cards can leave the board while a routine waits, so they are kept as Ref and tested again
 * afterwards.
 */
#include "battle/phases/attack_phase.h"

#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/draw_card_phase.h"
#include "collection/catalogue/card_data.h"
#include "engine/scene/object.h"

namespace TournamentBattle::Phases {

namespace {

// A live Ref alone is not enough: the card may already be marked for destruction, or may have lost
// its slot on its owner's ground.
bool OnBoard(const Ref<TournamentBattleCard>& card) {
    if (!card || card->GetObject().IsDestroying()) return false;
    const TournamentBattleActor* owner = card->Owner();
    return owner && owner->Ground && owner->Ground->GetIndexOf(card.Get()) >= 0;
}

// A missing battle counts as ended, so a routine that outlives the state stops instead of reading
// through null.
bool Ended() {
    const TournamentBattleState* battle = TournamentBattleState::Instance();
    return !battle || battle->GameEnded();
}

}  // namespace

Routine AttackPhase::Damage(TournamentBattleCard& card, int damage, bool doHurtShakeAnimation,
                            TournamentBattleCard* attacker) {
    // The parameters are a plain reference and pointer that may dangle after the first wait, so
    // from there on only these Refs are used.
    Ref<TournamentBattleCard> hurt = card;
    Ref<TournamentBattleCard> source = attacker;
    // Read before the removal, to tell who made the kill. If a card at 3 loses 3, this step sees 3
    // go to 0 and is the killing one; a second step in the same window starts from 0, so it only
    // waits and leaves.
    const bool wasAlive = card.Power() > 0;
    card.RemovePower(damage, doHurtShakeAnimation);
    // Only the step that takes a card from alive to 0 may kill it; any other step that finds it at 0 (a death
    // ability striking back at its killer, a second volley landing in the same window) leaves it to that one.
    const bool killing = wasAlive && card.Power() == 0 && !card.IsDying();
    // The mark is set before the wait, so steps that overlap the window can see that the death is
    // already claimed.
    if (killing) card.MarkDying();
    co_await Wait::Seconds(DeathWindow);
    if (!killing || !OnBoard(hurt)) co_return;
    co_await ExecuteSpecialAbility(*hurt, source.Get(), AbilityActivationTime::Death);
    // The death ability may have removed either card. Damage without an attacker also stops here,
    // since an empty Ref is never on the board.
    if (OnBoard(source) && OnBoard(hurt))
        co_await ExecuteSpecialAbility(*source, hurt.Get(), AbilityActivationTime::Kill);
    // The abilities above may have taken the card away already, and then there is nothing left to
    // destroy.
    if (!OnBoard(hurt)) co_return;
    hurt->Owner()->Ground->DestroyCard(*hurt);
    co_await Wait::Seconds(AfterDeath);
}

Routine AttackPhase::ExecuteSpecialAbility(TournamentBattleCard& card, TournamentBattleCard* target,
                                           AbilityActivationTime time) {
    Ref<TournamentBattleCard> caster = card, other = target;
    const TournamentBattleAbility* ability = card.cardData ? card.cardData->ability : nullptr;
    AbilityCoroutine behaviour;
    if (!ability || !ability->TriggersBehaviour(time, behaviour)) co_return;
    co_await card.OnSpecialAbility();
    // The icon's animation takes time, in which the caster may vanish. The target is handed on
    // untested and may be empty, as it is for abilities that run without one.
    if (!caster) co_return;
    co_await behaviour(caster, other);
}

Routine AttackPhase::ExecuteStatusEffects(TournamentBattleActor& turnActor, StatusEffect::TriggerTime time) {
    TournamentBattleState& battle = *TournamentBattleState::Instance();
    const TournamentBattleSide side = turnActor.Side;
    // Cards on both grounds are given the turn's side, not their own.
    for (TournamentBattleActor* actor : {&turnActor, &battle.GetOpponentActor(turnActor)})
        for (TournamentBattleCard& card : actor->Ground->NotNullCards()) {
            if (battle.GameEnded()) co_return;
            co_await card.ApplyStatusEffect(static_cast<int>(time), side);
        }
    // Effects may have emptied slots or even cleared a side, and this refill is where both are
    // dealt with.
    co_await DrawCardPhase::Co_DrawAndPlaceCards(battle);
}

void AttackPhase::RemoveExpiredStatusEffects() {
    TournamentBattleState& battle = *TournamentBattleState::Instance();
    for (TournamentBattleActor* actor : {battle.Player.Get(), battle.Opponent.Get()})
        for (TournamentBattleCard* card : actor->Ground->NotNullCardsNow()) card->RemoveExpiredStatusEffect();
}

Routine AttackPhase::ExecuteSpecialAbilities(TournamentBattleActor& actor, AbilityActivationTime time) {
    Ref<TournamentBattleActor> side = actor;
    for (TournamentBattleCard& card : actor.Ground->NotNullCards()) {
        if (!side || Ended()) co_return;
        if (card.CanAttack()) co_await ExecuteSpecialAbility(card, nullptr, time);
    }
    if (TournamentBattleState* battle = TournamentBattleState::Instance())
        co_await DrawCardPhase::Co_DrawAndPlaceCards(*battle);
}

Routine AttackPhase::CO_Attack(TournamentBattleActor& actor, std::function<Routine()> attack) {
    const TournamentBattleSide side = actor.Side;
    OnTurnStart.Raise(side);
    co_await Wait::Seconds(0.5f);
    co_await ExecuteStatusEffects(actor, StatusEffect::TriggerTime::TurnStart);
    if (Ended()) co_return;
    co_await ExecuteSpecialAbilities(actor, AbilityActivationTime::BeforeAttack);
    if (Ended()) co_return;
    co_await attack();
    if (Ended()) co_return;
    co_await ExecuteSpecialAbilities(actor, AbilityActivationTime::AfterAttack);
    if (Ended()) co_return;
    // Listeners hear this before the turn-end effects run, so effects about to expire are still on
    // the cards.
    OnAttackDone.Raise(side);
    co_await ExecuteStatusEffects(actor, StatusEffect::TriggerTime::TurnEnd);
    if (Ended()) co_return;
    // Expiry follows the turn-end pass, so effects that run out in it are gone before the other
    // side's turn.
    RemoveExpiredStatusEffects();
    co_await Wait::Seconds(1);
    PassTurn();
}

}  // namespace TournamentBattle::Phases

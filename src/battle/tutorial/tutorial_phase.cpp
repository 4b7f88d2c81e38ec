/*
 * Plays the scripted battle as one routine that walks through the tutorial's steps 0 to 11 in
 * order, with turn announcements, card picks and attacks between them. Enter starts ScriptedTurns
 * on the battle; a selection leaves its cards in _playerCard and _opponentCard for the attack that
 * follows, and each attack ends by refilling the board. The slots and step numbers are fixed in
 * the code, so they have to match the tutorial asset's decks and phase list.
 */
#include "battle/tutorial/tutorial_phase.h"

#include <vector>

#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/attack_strike.h"
#include "battle/phases/draw_card_phase.h"
#include "battle/phases/player_attack_phase.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/click_manager.h"

namespace TournamentBattle::Phases {

namespace {

void SetPointer(bool active) {
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(active);
}

// `except` is left as it is; null means that the whole row is changed.
void SetPlayerCardsDark(TournamentBattleState& battle, const TournamentBattleCard* except, bool dark) {
    for (TournamentBattleCard& card : battle.Player->Ground->NotNullCards())
        if (&card != except) card.SetDark(dark ? 1.f : 0.f);
}

TournamentBattleCard& Slot(TournamentBattleActor& actor, int slot) {
    TournamentBattleCard* card = actor.Ground->CardAt(slot);
    if (!card) throw std::logic_error("The tutorial's decks leave a scripted slot empty");
    return *card;
}

}  // namespace

void TutorialPhase::Enter() {
    _playerCard = {};
    _opponentCard = {};
    Ctx().StartRoutine(ScriptedTurns());
}

Routine TutorialPhase::ScriptedTurns() {
    TournamentBattleState& battle = Ctx();
    for (int step = 0; step < 3; ++step) co_await TournamentBattleTutorial::ExecutePhase(step);
    OnTurnStart.Raise(TournamentBattleSide::Player);
    co_await Wait::Seconds(1.3f);
    // Takes steps 3 and 4, and the attack after it step 5; the later calls continue the same count
    // up to 11.
    co_await ScriptedSelection(1, 1, 3);
    co_await ScriptedMeleeAttack(*_playerCard, *_opponentCard, 5);
    // The battle may be over after an attack, and then neither the next turn nor the normal phase
    // may start.
    if (battle.GameEnded()) co_return;
    co_await Wait::Seconds(1);

    OnTurnStart.Raise(TournamentBattleSide::Opponent);
    co_await Wait::Seconds(1.3f);
    co_await TournamentBattleTutorial::ExecutePhase(6);
    co_await ScriptedMeleeAttack(Slot(*battle.Opponent, 2), Slot(*battle.Player, 0), 7);
    if (battle.GameEnded()) co_return;

    OnTurnStart.Raise(TournamentBattleSide::Player);
    co_await Wait::Seconds(0.8f);
    co_await ScriptedSelection(2, 1, 8);
    co_await ScriptedRangedAttack(*_playerCard, *_opponentCard, 10);
    if (battle.GameEnded()) co_return;
    co_await Wait::Seconds(1);

    OnTurnStart.Raise(TournamentBattleSide::Opponent);
    co_await Wait::Seconds(1.3f);
    co_await ScriptedMeleeAttack(Slot(*battle.Opponent, 2), Slot(*battle.Player, 0), 11);
    if (battle.GameEnded()) co_return;
    // The script is dropped before control passes to the ordinary player attack phase, so
    // ScriptApplies is false from then on.
    TournamentBattleTutorial::CompleteTutorial();
    battle.SetPhase<PlayerAttackPhase>();
}

Routine TutorialPhase::ScriptedSelection(int playerSlot, int opponentSlot, int firstStep) {
    TournamentBattleState& battle = Ctx();
    SetPointer(true);
    SetPlayerCardsDark(battle, nullptr, false);
    co_await TournamentBattleTutorial::ExecutePhase(firstStep);
    // The card is taken from the scripted slot, not from what was pressed, once the step has
    // finished.
    _playerCard = Slot(*battle.Player, playerSlot);
    _playerCard->LiftUpAnimation();
    SetPlayerCardsDark(battle, _playerCard.Get(), true);
    co_await TournamentBattleTutorial::ExecutePhase(firstStep + 1);
    _opponentCard = Slot(*battle.Opponent, opponentSlot);
    SetPlayerCardsDark(battle, nullptr, false);
    SetPointer(false);
    co_await Wait::Seconds(0.2f);
}

Routine TutorialPhase::ScriptedMeleeAttack(TournamentBattleCard& attacker, TournamentBattleCard& target, int step) {
    Ref<TournamentBattleCard> a = attacker, t = target;
    // Both powers are read before the blow, because the hit lowers them and the outcome below is
    // decided on the starting values.
    const int pA = attacker.Power(), pT = target.Power();
    Transform& transform = attacker.GetTransform();
    const glm::vec3 home = transform.Position();
    const glm::quat turn = transform.LocalRotation();
    // The lunge stops 60% of the way and 3 higher: from x 0 towards a target at x 10 it reaches x
    // 6.
    const glm::vec3 strike = home + (target.GetTransform().Position() - home) * 0.6f + glm::vec3(0, 3, 0);
    Sequence lunge = Tweens::NewSequence();
    lunge.Append(Tweens::Move(transform, strike, 0.2f).Ease(Ease::OutBack))
        .Join(Tweens::LocalRotateBy(transform, {0, 0, 1}, -15, 0.2f).Ease(Ease::OutQuad))
        .AppendCallback([a, t, pA, pT] {
            if (!a || !t) return;
            a->OnHitCard(*t);
            t->OnHitCard(*a);
            OnAttackPerformed.Raise();
            a->RemovePower(pT, false);
            t->RemovePower(pA, true);
        })
        .Append(Tweens::Move(transform, home, 0.2f))
        .Join(Tweens::LocalRotate(transform, turn, 0.2f))
        .AppendInterval(0.1f);
    lunge.LinkTo(attacker);
    co_await TweenWaiting::WaitForCompletionFix(lunge);
    // The step plays between the hit and the removal below, so the loser is not yet destroyed
    // while it runs.
    co_await TournamentBattleTutorial::ExecutePhase(step);
    co_await Wait::Seconds(0.5f);
    if (a && t) {
        TournamentBattleCard& attacking = *a;
        TournamentBattleCard& struck = *t;
        // With 5 against 3 the target is destroyed and the attacker falls back down; with 3
        // against 5 it is the reverse; with 5 against 5 both are destroyed and neither falls.
        if (pT <= pA) struck.Owner()->Ground->DestroyCard(struck);
        if (pA <= pT) attacking.Owner()->Ground->DestroyCard(attacking);
        if (pT < pA) attacking.FallDownAnimation();
        if (pA < pT) struck.FallDownAnimation();
    }
    co_await Wait::Seconds(0.2f);
    co_await DrawCardPhase::Co_DrawAndPlaceCards(Ctx());
}

Routine TutorialPhase::ScriptedRangedAttack(TournamentBattleCard& attacker, TournamentBattleCard& target, int step) {
    // The strike is started, not awaited, so the step runs alongside it; the refill waits for the
    // step.
    _rangedAttack = Ctx().StartRoutine(Strike(attacker, target));
    co_await TournamentBattleTutorial::ExecutePhase(step);
    co_await DrawCardPhase::Co_DrawAndPlaceCards(Ctx());
}

}  // namespace TournamentBattle::Phases

/*
 * Plays one card's attack on another, through the attacker's ability if it has one and as a plain
 * melee if not. Melee settles both damages before anything moves, lunges, then runs the retreat
 * and the two damage steps side by side. Whichever cards are still on the board then drop back,
 * and the routine ends once the on-hit behaviours it started have finished too. The damage steps
 * own the deaths, so nothing here destroys a card.
 */
#include "battle/phases/attack_strike.h"

#include <tuple>
#include <vector>

#include "battle/abilities/status_effects.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace TournamentBattle::Phases {

namespace {

// The attack phase has its own copy of this test, so a change to what counts as on the board has
// to be made in both.
bool OnBoard(const Ref<TournamentBattleCard>& card) {
    if (!card || card->GetObject().IsDestroying()) return false;
    const TournamentBattleActor* owner = card->Owner();
    return owner && owner->Ground && owner->Ground->GetIndexOf(card.Get()) >= 0;
}

// The arguments are taken by value so that the coroutine keeps its own copies across the wait.
// Position is restored in world space and rotation in local space, matching how Melee saved them.
Routine MoveBack(Ref<TournamentBattleCard> card, glm::vec3 position, glm::quat rotation) {
    if (!card) co_return;
    Sequence back = Tweens::NewSequence();
    back.Append(Tweens::Move(card->GetTransform(), position, 0.2f))
        .Join(Tweens::LocalRotate(card->GetTransform(), rotation, 0.2f));
    back.LinkTo(*card);
    co_await TweenWaiting::WaitForCompletionFix(back);
}

}  // namespace

// A melee strike: the attacker lunges at the target, both take the other's power at once, and the survivors drop
// back to the cloth.
Routine Melee(TournamentBattleCard& attacker, TournamentBattleCard& target) {
    Ref<TournamentBattleCard> a = attacker, t = target;
    // Both amounts are fixed up front, so neither card's loss weakens its own blow: 5 against 3
    // deals 5 and takes 3, even though the target falls. A frozen target deals 0 back.
    const int targetDamage = attacker.Power();
    const int attackerDamage = target.IsFrozen() ? 0 : target.Power();
    Transform& transform = attacker.GetTransform();
    const glm::vec3 home = transform.Position();
    const glm::quat turn = transform.LocalRotation();
    // The lunge stops 60% of the way to the target and 3 units up. From (0, 0, 0) towards (10, 0,
    // 0) that is (6, 3, 0).
    const glm::vec3 strike = home + (target.GetTransform().Position() - home) * 0.6f + glm::vec3(0, 3, 0);
    Sequence lunge = Tweens::NewSequence();
    lunge.Append(Tweens::Move(transform, strike, 0.2f).Ease(Ease::OutBack))
        .Join(Tweens::LocalRotateBy(transform, {0, 0, 1}, -15, 0.2f).Ease(Ease::OutQuad));
    lunge.LinkTo(attacker);
    co_await TweenWaiting::WaitForCompletionFix(lunge);
    // Either card may have been destroyed during the lunge, and everything below reads both.
    if (!a || !t) co_return;
    // The on-hit behaviours run beside the strike, not waited for by it; the strike waits for them only at its very
    // end, so none outlasts the refill that follows the attack.
    TournamentBattleState& battle = *TournamentBattleState::Instance();
    std::vector<RoutineHandle> onHit;
    // Each card is tried once as caster, with the other as its target: the attacker for hitting,
    // the target for being hit.
    for (auto [caster, other, time] :
         {std::tuple{a, t, AbilityActivationTime::HitEnemy}, std::tuple{t, a, AbilityActivationTime::HitByEnemy}}) {
        const TournamentBattleAbility* ability = caster->cardData ? caster->cardData->ability : nullptr;
        AbilityCoroutine behaviour;
        if (ability && ability->TriggersBehaviour(time, behaviour))
            onHit.push_back(battle.StartRoutine(behaviour(caster, other)));
    }
    MeleeAttackBehaviour::OnAttackPerformed.Raise();
    a->OnHitCard(*t);
    t->OnHitCard(*a);
    // These run together. The retreat takes 0.2 s while each damage step waits at least
    // DeathWindow, 1.3 s, so the attacker is home before either step can remove a card. With 0
    // damage the step still waits but kills nothing.
    std::vector<Routine> steps;
    steps.push_back(MoveBack(a, home, turn));
    steps.push_back(AttackPhase::Damage(*t, targetDamage, true, a.Get()));
    steps.push_back(AttackPhase::Damage(*a, attackerDamage, false, t.Get()));
    co_await CoroutineUtility::WaitAll(battle, std::move(steps));
    std::vector<Routine> drops;
    // A card killed above has no slot to fall back to. If both died, the list stays empty.
    for (const Ref<TournamentBattleCard>& card : {a, t})
        if (OnBoard(card)) drops.push_back(TweenWaiting::WaitForCompletionFix(card->FallDownAnimation()));
    co_await CoroutineUtility::WaitAll(battle, std::move(drops));
    for (RoutineHandle routine : onHit) co_await Wait::For(routine);
}

// A card with no data is treated like one with no ability and fights by plain melee.
Routine Strike(TournamentBattleCard& attacker, TournamentBattleCard& target) {
    const TournamentBattleAbility* ability = attacker.cardData ? attacker.cardData->ability : nullptr;
    if (!ability)
        co_await Melee(attacker, target);
    else
        co_await ability->ExecuteAttack(attacker, target);
}

}  // namespace TournamentBattle::Phases

#include <vector>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/battle_queries.h"
#include "battle/abilities/status_effects.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/phases/attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace TournamentBattle {

namespace {

using namespace BattleQueries;

constexpr float StrikeShare = 0.6f, StrikeRise = 3, LungeSeconds = 0.2f, LungeTurn = -15;

bool IsFrozen(const TournamentBattleCard& card) {
    return dynamic_cast<const FreezeStatusEffect*>(card.GetStatusEffect()) != nullptr;
}

/// Starts the card's extra behaviour at that moment on the battle state, without the ability flash.
RoutineHandle LaunchOnHit(const Ref<TournamentBattleCard>& card, const Ref<TournamentBattleCard>& other,
                          AbilityActivationTime time) {
    const TournamentBattleAbility* ability = AbilityOf(*card);
    AbilityCoroutine run;
    if (!ability || !ability->TriggersBehaviour(time, run)) return {};
    return Battle().StartRoutine(run(card, other));
}

Routine MoveBack(Ref<TournamentBattleCard> card, glm::vec3 position, glm::quat rotation) {
    if (!card) co_return;
    Sequence back = Tweens::NewSequence();
    back.Append(Tweens::Move(card->GetTransform(), position, LungeSeconds))
        .Join(Tweens::LocalRotate(card->GetTransform(), rotation, LungeSeconds));
    co_await WaitFor(back);
}

Routine FallDown(Ref<TournamentBattleCard> card) {
    if (OnBoard(card)) co_await WaitFor(card->FallDownAnimation());
}

}  // namespace

// Both damages are fixed before anything moves, so a freeze that this very strike puts on the target does not
// cancel its retaliation. The on-hit behaviours run beside the strike, but the strike waits for them before it
// ends: the refill that follows must see the board they leave.
Routine MeleeAttackBehaviour::Execute(CardRef card, CardRef target) const {
    if (!OnBoard(card) || !OnBoard(target)) co_return;
    const int targetDamage = card->Power();
    const int attackerDamage = IsFrozen(*target) ? 0 : target->Power();
    Transform& transform = card->GetTransform();
    const glm::vec3 home = transform.Position();
    const glm::quat turn = transform.LocalRotation();
    const glm::vec3 strike =
        home + (target->GetTransform().Position() - home) * StrikeShare + glm::vec3(0, StrikeRise, 0);

    Sequence lunge = Tweens::NewSequence();
    lunge.Append(Tweens::Move(transform, strike, LungeSeconds).Ease(Ease::OutBack))
        .Join(Tweens::LocalRotateBy(transform, {0, 0, 1}, LungeTurn, LungeSeconds).Ease(Ease::OutQuad));
    co_await WaitFor(lunge);
    if (!OnBoard(card)) co_return;
    if (!OnBoard(target)) {
        co_await MoveBack(card, home, turn);
        co_return;
    }

    const std::vector<RoutineHandle> onHits{LaunchOnHit(card, target, AbilityActivationTime::HitEnemy),
                                            LaunchOnHit(target, card, AbilityActivationTime::HitByEnemy)};
    OnAttackPerformed.Raise();
    card->OnHitCard(*target);
    target->OnHitCard(*card);

    std::vector<Routine> blows;
    blows.push_back(MoveBack(card, home, turn));
    blows.push_back(Phases::AttackPhase::Damage(*target, targetDamage, true, card.Get()));
    blows.push_back(Phases::AttackPhase::Damage(*card, attackerDamage, false, target.Get()));
    co_await WaitAll(std::move(blows));

    std::vector<Routine> falls;
    falls.push_back(FallDown(card));
    falls.push_back(FallDown(target));
    co_await WaitAll(std::move(falls));
    for (const RoutineHandle& onHit : onHits) co_await Wait::For(onHit);
}

}  // namespace TournamentBattle

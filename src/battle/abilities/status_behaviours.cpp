/*
 * Puts freeze, electricity or poison on the cards a selector picks, all through one shared
 * routine. Each behaviour packs its numbers into a small factory, adds its tint, effect pools and
 * event, and awaits Mark with them. Mark chooses the targets, waits for the wind-up, marks the
 * ones that can still take a status, and waits again before the caller goes on. What the status
 * does on later turns lies in the effect object handed to the card.
 */
#include <functional>
#include <memory>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/battle_queries.h"
#include "battle/abilities/status_effects.h"
#include "battle/abilities/target_selectors.h"
#include "battle/board/tournament_battle_card.h"

namespace TournamentBattle {

namespace {

using namespace BattleQueries;

constexpr float WindUpSeconds = 0.5f, SettleSeconds = 0.6f;

/// How one status behaviour marks a card: the effect it makes, its tint, the effect that stays on the card, the
/// burst where it lands and its event.
struct Marking {
    // A factory and not a finished effect, because the tick count and the lasting visual live in
    // the effect, so each marked card needs its own.
    std::function<std::shared_ptr<StatusEffect>()> make;
    glm::vec4 tint;
    PoolData* kept;
    PoolData* landing;
    // A reference, so the raise reaches the behaviour's own event and not a copy.
    Event<>& performed;
    bool freezes = false;
};

// A card that already carries a status keeps it; the others are marked one by one.
Routine Mark(const AbilityTargetSelector* selector, AbilityBehaviour::CardRef card, AbilityBehaviour::CardRef target,
             Marking marking) {
    if (!card || !selector) co_return;
    const Cards targets = selector->GetTargetCards(*card, target);
    if (targets.empty()) co_return;
    co_await Wait::Seconds(WindUpSeconds);
    // The targets were chosen before the wind-up, so cards that left the board during it drop out
    // here. The status check also comes after the wait and so sees a status gained meanwhile.
    for (const Ref<TournamentBattleCard>& marked : StillOnBoard(targets)) {
        if (marked->HasStatusEffect()) continue;
        const glm::vec3 point = LandingPoint(*marked);
        std::shared_ptr<StatusEffect> effect = marking.make();
        // The effect keeps this visual and stops it in OnEnd. The landing burst below is placed
        // and not kept.
        effect->SetVfx(PlaceEffect(marking.kept, point));
        marked->AddStatusEffect(effect);
        marked->SetFilterColor(marking.tint);
        // Takes the attack away at once; FreezeStatusEffect::OnEnd gives it back.
        if (marking.freezes) marked->SetCanAttack(false);
        PlaceEffect(marking.landing, point);
        marking.performed.Raise();
    }
    // Runs even when every target was skipped: once there are targets, the waits take 0.5 + 0.6 =
    // 1.1 seconds.
    co_await Wait::Seconds(SettleSeconds);
}

}  // namespace

Routine FreezeBehaviour::Execute(CardRef card, CardRef target) const {
    const int duration = turnsDuration;
    co_await Mark(targetSelector.get(), card, target,
                  {.make = [duration] { return std::make_shared<FreezeStatusEffect>(duration); },
                   .tint = freezeColor,
                   .kept = freezeHitVfxPool,
                   .landing = freezeExplosionVfxPool,
                   .performed = OnAttackPerformed,
                   .freezes = true});
}

Routine ElectrifyBehaviour::Execute(CardRef card, CardRef target) const {
    const int duration = turnsDuration;
    co_await Mark(targetSelector.get(), card, target,
                  {.make = [duration] { return std::make_shared<ElectrifiedStatusEffect>(duration); },
                   .tint = electrifiedColor,
                   .kept = electricityDamageVfxPool,
                   .landing = electricityExplosionVfxPool,
                   .performed = OnAttackPerformed});
}

Routine PoisonBehaviour::Execute(CardRef card, CardRef target) const {
    // Unlike the other two, poison does not double its duration: 3 turns at 2 damage mean three
    // hits of 2 asked for, one at each of the owner's turn ends.
    const int duration = turnsDuration, damage = damagePerTurn;
    co_await Mark(targetSelector.get(), card, target,
                  {.make = [duration, damage] { return std::make_shared<PoisonStatusEffect>(duration, damage); },
                   .tint = poisonColor,
                   .kept = poisonDamageVfxPool,
                   .landing = poisonExplosionVfxPool,
                   .performed = OnAttackPerformed});
}

}  // namespace TournamentBattle

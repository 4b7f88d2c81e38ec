/*
 * Runs the abilities that throw projectiles and deal damage. Each one picks its targets, leaves
 * quietly if there are none, announces the start, works out one amount and hands over to a shared
 * routine that flies the volley, announces the hit and strikes the survivors. The amount is fixed
 * before the flight, so changes to the caster or the targets during it do not alter the blow.
 */
#include <cmath>
#include <string>
#include <vector>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/battle_queries.h"
#include "battle/abilities/projectile_volley.h"
#include "battle/abilities/target_selectors.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/phases/attack_phase.h"
#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"

namespace TournamentBattle {

namespace {

using namespace BattleQueries;

constexpr float SplitFlightSeconds = 0.1f;

/// The volley, then one damage step on each target still on the board, all at once, with the casting card as the
/// attacker even while it is dying (the death volleys strike as their card goes).
Routine VolleyAndDamage(AbilityBehaviour::CardRef card, Cards targets, int damage, ProjectileVolley volley,
                        Event<>& performed) {
    // The targets are this routine's own copy, which keeps the list alive while the flight reads
    // it. The event is held by reference, so the behaviour that owns it must outlive the routine.
    co_await volley.Fly(*card, targets);
    performed.Raise();
    std::vector<Routine> blows;
    // The board is read after the flight, so a target that died meanwhile is skipped and its share
    // is not passed on to the others.
    for (const Ref<TournamentBattleCard>& struck : StillOnBoard(targets))
        blows.push_back(Phases::AttackPhase::Damage(*struck, damage, true, card.Get()));
    co_await WaitAll(std::move(blows));
}

// Used as a divisor, so callers return on an empty list first; the signed result keeps the
// division in int.
int Count(const Cards& cards) { return static_cast<int>(cards.size()); }

}  // namespace

Routine SplitDamageAttackBehaviour::Execute(CardRef card, CardRef target) const {
    if (!card || !targetSelector) co_return;
    Cards targets = targetSelector->GetTargetCards(*card, target);
    if (targets.empty()) co_return;
    OnAttackStart.Raise();
    // Integer division drops the remainder: a power of 10 over 3 targets deals 3 to each, and a
    // power of 2 over 3 targets deals 0.
    const int damage = card->Power() / Count(targets);
    const ProjectileVolley volley{.ball = fireballPool, .landing = hitVfxPool, .flightSeconds = SplitFlightSeconds};
    co_await VolleyAndDamage(card, std::move(targets), damage, volley, OnAttackPerformed);
}

Routine EnthusiasticBehaviour::Execute(CardRef card, CardRef target) const {
    if (!OnBoard(card) || !targetSelector) co_return;
    Cards targets = targetSelector->GetTargetCards(*card, target);
    if (targets.empty()) co_return;
    OnAttackStart.Raise();
    // The total is rounded up before it is split and the split rounds down: a factor of 0.5 on a
    // power of 7 gives 4, which is 2 each for two targets but 1 each for three.
    const int damage =
        static_cast<int>(std::ceil(damagePowerPercent * static_cast<float>(card->Power()))) / Count(targets);
    const ProjectileVolley volley{.ball = fireballPool, .landing = hitVfxPool};
    co_await VolleyAndDamage(card, std::move(targets), damage, volley, OnAttackPerformed);
}

int HauntingBehaviour::DamageAmount(const TournamentBattleCard& card) const {
    if (!card.cardData) return 0;
    // The player's card strikes with the power the player's own copy has, whatever the deck entry says.
    const TournamentBattleActor* owner = card.Owner();
    const bool players = owner && owner->IsPlayer();
    const int upgrades =
        players ? CollectionRules::Current().GetCardUpgradesAmount(card.cardData) : card.upgradesAmount;
    // Rounds down, unlike the split above: a factor of 0.5 on a pure power of 7 gives 3. Current
    // power is not used, so the amount holds even when the card is dying.
    return static_cast<int>(
        std::floor(damageInitialPowerPercent * static_cast<float>(card.cardData->GetPurePower(upgrades))));
}

// Shares its calculation with Execute, so the number on the icon is the one the strike uses.
std::string HauntingBehaviour::IconSubText(const TournamentBattleCard& card) const {
    return std::to_string(DamageAmount(card));
}

Routine HauntingBehaviour::Execute(CardRef card, CardRef target) const {
    if (!card || !targetSelector) co_return;
    Cards targets = targetSelector->GetTargetCards(*card, target);
    if (targets.empty()) co_return;
    OnAttackStart.Raise();
    const ProjectileVolley volley{.ball = fireballPool, .landing = hitVfxPool, .placedInPlace = true};
    // Every target takes the full amount; it is not divided among them.
    co_await VolleyAndDamage(card, std::move(targets), DamageAmount(*card), volley, OnAttackPerformed);
}

}  // namespace TournamentBattle

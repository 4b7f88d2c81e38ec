#include <cmath>
#include <vector>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/battle_queries.h"
#include "battle/abilities/projectile_volley.h"
#include "battle/abilities/target_selectors.h"
#include "battle/board/tournament_battle_card.h"
#include "platform/log.h"

namespace TournamentBattle {

namespace {

using namespace BattleQueries;

constexpr float HealStepSeconds = 0.5f;

int Share(float percent, int power) { return static_cast<int>(std::ceil(percent * static_cast<float>(power))); }

/// The heal step: the card gains the amount, its label counts up and a heal bursts above it.
Routine HealStep(Ref<TournamentBattleCard> card, int amount) {
    if (!OnBoard(card)) co_return;
    card->AddPower(amount);
    co_await Wait::Seconds(HealStepSeconds);
}

Routine HealAll(const Cards& targets, int amount) {
    std::vector<Routine> heals;
    for (const Ref<TournamentBattleCard>& healed : StillOnBoard(targets)) heals.push_back(HealStep(healed, amount));
    co_await WaitAll(std::move(heals));
}

Routine Lift(const Ref<TournamentBattleCard>& card) {
    if (card) co_await WaitFor(card->LiftUpAnimation());
}

Routine PutDown(const Ref<TournamentBattleCard>& card) {
    if (card) co_await WaitFor(card->FallDownAnimation());
}

struct HealEvents {
    Event<>& start;
    Event<>& performed;
};

/// The caster glows and rises, sends a heal ball to each target, heals them together and settles again.
Routine HealVolley(AbilityBehaviour::CardRef card, Cards targets, int amount, const HealingBehaviour& behaviour,
                   HealEvents events) {
    card->PlayBuffAnim();
    co_await Lift(card);
    events.start.Raise();
    co_await ProjectileVolley{.ball = behaviour.healballPool, .landing = behaviour.healVfxPool}.Fly(*card, targets);
    events.performed.Raise();
    co_await HealAll(targets, amount);
    co_await PutDown(card);
}

}  // namespace

Routine HealBehaviour::Execute(CardRef card, CardRef target) const {
    if (!OnBoard(card) || !targetSelector) co_return;
    Cards targets = targetSelector->GetTargetCards(*card, target);
    if (targets.empty()) co_return;
    const int amount = Share(healPowerPercent, card->Power());
    co_await HealVolley(card, std::move(targets), amount, *this, {OnHealStart, OnHealPerformed});
}

// A caster its own selector includes is healed twice: by the allies' share first, then by its own share of the
// power it has after that.
Routine HealCastBehaviour::Execute(CardRef card, CardRef target) const {
    if (!OnBoard(card)) co_return;
    Cards allies = targetSelector ? targetSelector->GetTargetCards(*card, target) : Cards{};
    if (!allies.empty())
        co_await HealVolley(card, std::move(allies), Share(healAllyPowerPercent, card->Power()), *this,
                            {OnHealStart, OnHealPerformed});
    if (!OnBoard(card)) co_return;
    co_await HealVolley(card, {card}, Share(healCasterPowerPercent, card->Power()), *this,
                        {OnHealStart, OnHealPerformed});
}

// Runs as its card dies: the heal is half the blow that brought it to 0, and the card rises without a glow.
Routine InspiringBehaviour::Execute(CardRef card, CardRef target) const {
    if (!card || !targetSelector) co_return;
    Cards targets = targetSelector->GetTargetCards(*card, target);
    if (targets.empty()) co_return;
    const int damage = card->LastDamageTaken();
    const int amount = Share(healPowerPercent, damage);
    Log::Info("Inspiring damage:{} %:{} p:{}", damage, healPowerPercent, amount);
    co_await Lift(card);
    OnHealStart.Raise();
    co_await ProjectileVolley{.ball = healballPool, .landing = healVfxPool}.Fly(*card, targets);
    OnHealPerformed.Raise();
    std::vector<Routine> heals;
    for (const Ref<TournamentBattleCard>& healed : StillOnBoard(targets)) {
        Log::Info("Inspiring HealAmount: {}", amount);
        heals.push_back(HealStep(healed, amount));
    }
    co_await WaitAll(std::move(heals));
    co_await PutDown(card);
}

}  // namespace TournamentBattle

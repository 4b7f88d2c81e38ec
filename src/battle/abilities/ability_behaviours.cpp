/*
 * Gives the ability behaviours their default run and icon text, and lists the fields each kind
 * exchanges with an archive. A derived kind calls its base's Fields first and then adds its own,
 * so selectors, pools and durations are described once per family.
 */
#include "battle/abilities/ability_behaviours.h"

#include "battle/abilities/target_selectors.h"
#include "core/services/pools/pool_data.h"
#include "platform/log.h"

namespace TournamentBattle {

// The co_return makes this a coroutine, so a kind without its own run still yields a valid Routine
// that ends without waiting. The log names the actual derived kind, because typeid looks at the
// object itself.
Routine AbilityBehaviour::Execute(CardRef, CardRef) const {
    Log::Warning("{} has no battle run; it does nothing", Types::Readable(typeid(*this)));
    co_return;
}

std::string AbilityBehaviour::IconSubText(const TournamentBattleCard&) const { return {}; }

ProjectileBehaviour::ProjectileBehaviour() = default;
// Defined here because the header only forward-declares the selector, and a unique_ptr needs the
// complete type to delete it. The healing and status families do the same.
ProjectileBehaviour::~ProjectileBehaviour() = default;

// The strings name the fields in the archive, so renaming one cuts it off from data stored under
// the old name.
void ProjectileBehaviour::Fields(Archive& archive) {
    archive("targetSelector", targetSelector);
    archive("fireballPool", fireballPool);
    archive("hitVfxPool", hitVfxPool);
}

HealingBehaviour::HealingBehaviour() = default;
HealingBehaviour::~HealingBehaviour() = default;

void HealingBehaviour::Fields(Archive& archive) {
    archive("targetSelector", targetSelector);
    archive("healballPool", healballPool);
    archive("healVfxPool", healVfxPool);
}

StatusBehaviour::StatusBehaviour() = default;
StatusBehaviour::~StatusBehaviour() = default;

void StatusBehaviour::Fields(Archive& archive) {
    archive("targetSelector", targetSelector);
    archive("turnsDuration", turnsDuration);
}

void EnthusiasticBehaviour::Fields(Archive& archive) {
    // Without this call the selector and both pools would be left out of the archive.
    ProjectileBehaviour::Fields(archive);
    archive("damagePowerPercent", damagePowerPercent);
}

void HauntingBehaviour::Fields(Archive& archive) {
    ProjectileBehaviour::Fields(archive);
    archive("damageInitialPowerPercent", damageInitialPowerPercent);
}

void HealBehaviour::Fields(Archive& archive) {
    HealingBehaviour::Fields(archive);
    archive("healPowerPercent", healPowerPercent);
}

void HealCastBehaviour::Fields(Archive& archive) {
    HealingBehaviour::Fields(archive);
    // Ally and caster have separate shares, 0.2 and 0.1 by default, so each can be tuned alone.
    archive("healAllyPowerPercent", healAllyPowerPercent);
    archive("healCasterPowerPercent", healCasterPowerPercent);
}

void InspiringBehaviour::Fields(Archive& archive) {
    HealingBehaviour::Fields(archive);
    archive("healPowerPercent", healPowerPercent);
}

// A freeze has no damage figure of its own: beyond the inherited selector and duration it adds
// only a colour and effects.
void FreezeBehaviour::Fields(Archive& archive) {
    StatusBehaviour::Fields(archive);
    archive("freezeColor", freezeColor);
    archive("freezeExplosionVfxPool", freezeExplosionVfxPool);
    archive("freezeHitVfxPool", freezeHitVfxPool);
}

void ElectrifyBehaviour::Fields(Archive& archive) {
    StatusBehaviour::Fields(archive);
    archive("damageInitialPowerPercent", damageInitialPowerPercent);
    archive("electrifiedColor", electrifiedColor);
    archive("electricityExplosionVfxPool", electricityExplosionVfxPool);
    archive("electricityDamageVfxPool", electricityDamageVfxPool);
}

void PoisonBehaviour::Fields(Archive& archive) {
    StatusBehaviour::Fields(archive);
    // A whole number, 10 by default, where the electrify kind stores a fractional power share.
    archive("damagePerTurn", damagePerTurn);
    archive("poisonColor", poisonColor);
    archive("poisonExplosionVfxPool", poisonExplosionVfxPool);
    archive("poisonDamageVfxPool", poisonDamageVfxPool);
}

}  // namespace TournamentBattle

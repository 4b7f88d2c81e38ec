#include "modes/ascension/ascension_abilities.h"

#include "battle/abilities/target_selectors.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "core/services/pools/pool_data.h"
#include "modes/ascension/perks.h"

namespace Ascension::Abilities {

HauntingBuffBehaviour::HauntingBuffBehaviour() = default;
HauntingBuffBehaviour::~HauntingBuffBehaviour() = default;

void HauntingBuffBehaviour::Fields(Archive& archive) {
    archive("damageSelector", damageSelector);
    archive("damageInitialPowerPercent", damageInitialPowerPercent);
    archive("fireballPool", fireballPool);
    archive("hitVfxPool", hitVfxPool);
    archive("healSelector", healSelector);
    archive("healPowerPercent", healPowerPercent);
    archive("healballPool", healballPool);
    archive("healVfxPool", healVfxPool);
}

void RandomAbilityBehaviour::Fields(Archive& archive) {
    archive("abilities", abilities);
    archive("meleePerk", meleePerk);
}

}  // namespace Ascension::Abilities

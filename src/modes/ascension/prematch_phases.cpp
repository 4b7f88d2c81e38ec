#include "modes/ascension/prematch_phases.h"

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_rarity_data.h"

namespace Ascension::Phases {

void CardsSwitchPhase::CardsSwitch::Fields(Archive& archive) {
    archive("oldCardRarity", oldCardRarity);
    archive("newCardRarity", newCardRarity);
}

void PerkSelectionPhase::Fields(Archive& archive) { archive("abilitiesAccepted", abilitiesAccepted); }

}  // namespace Ascension::Phases

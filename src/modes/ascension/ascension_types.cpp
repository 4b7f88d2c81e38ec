/*
 * Ties the authored ascension classes to the type names their asset files give: the settings, both
 * perk kinds, both prematch phases and two ability behaviours. A string changed here no longer
 * matches files that still carry the old name.
 */
#include "modes/ascension/ascension_types.h"

#include "modes/ascension/ascension_abilities.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/prematch_phases.h"

void RegisterAscensionTypes() {
    Types::Register<Ascension::Data::AscensionSettings>("AscensionSettings");
    Types::Register<Ascension::Perks::PowerPerk>("PowerPerk");
    Types::Register<Ascension::Perks::AbilityPerk>("AbilityPerk");
    Types::Register<Ascension::Phases::CardsSwitchPhase>("CardsSwitchPhase");
    Types::Register<Ascension::Phases::PerkSelectionPhase>("PerkSelectionPhase");
    Types::Register<Ascension::Abilities::HauntingBuffBehaviour>("HauntingBuffBehaviour");
    Types::Register<Ascension::Abilities::RandomAbilityBehaviour>("RandomAbilityBehaviour");
}

/*
 * Decides which run cards a perk touches and carries out its change on a card copy. The base class
 * matches cards by their authored ability, and each kind supplies its own change and texts.
 */
#include "modes/ascension/perks.h"

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/ascension_save.h"

namespace Ascension::Perks {

// Compares with the authored card because an ability perk replaces the copy's ability, after which
// the copy would no longer match. A saved card without an authored one never matches.
bool Perk::IsForThisCard(const Data::AscensionCardData& card) const {
    const CardData* authored = card.SavedCardData();
    return authored && authored->ability == affectedAbility;
}

void Perk::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("icon", icon);
    archive("affectedAbility", affectedAbility);
    archive("descriptionLStr", descriptionLStr);
}

LocalizedString PowerPerk::DescriptionLStr() const {
    // The variable goes into a local copy, so the authored text stays as it was loaded.
    LocalizedString description = descriptionLStr;
    L10n::AddVariables(description, {L10n::Int(powerIncreasePercent)});
    return description;
}

void PowerPerk::ApplyPerk(CardData& card) const { card.IncreaseRealPower(powerIncreasePercent); }

void PowerPerk::Fields(Archive& archive) {
    Perk::Fields(archive);
    archive("powerIncreasePercent", powerIncreasePercent);
}

LocalizedString AbilityPerk::SpecificDescriptionLStr() const {
    return newAbility ? newAbility->description : LocalizedString();
}

void AbilityPerk::ApplyPerk(CardData& card) const { card.ability = newAbility; }

void AbilityPerk::Fields(Archive& archive) {
    Perk::Fields(archive);
    archive("newAbility", newAbility);
}

}  // namespace Ascension::Perks

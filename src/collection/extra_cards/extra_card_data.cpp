/*
 * Loads the extra cards' authored data and carries out the two steps of a currency card: showing
 * runs the installed hook, and applying marks the player section for saving.
 */
#include "collection/extra_cards/extra_card_data.h"

#include "battle/abilities/tournament_battle_ability.h"
#include "core/saves/save_load_manager.h"
#include "engine/data/archive.h"
#include "engine/localisation/localisation.h"

namespace ExtraCards {

std::string ExtraCardRarity::Name() const {
    // The key is built from the authored name, which is also the fallback text, so renaming a
    // rarity changes the entry it looks for.
    return Localisation::TextOr("Catalogue", "rarity-" + Localisation::EntryKey(displayName), displayName);
}

void ExtraCardRarity::Fields(Archive& archive) {
    archive("badgeSprite", badgeSprite);
    archive("badgeMat", badgeMat);
    archive("displayName", displayName);
}

namespace Data {

void ExtraCardData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("cardSpriteReference", cardSpriteReference);
    archive("displayName", displayName);
    archive("cardColor", cardColor);
    archive("rarity", rarity);
}

std::string CurrencyECData::CurrencyKind() const {
    // Tested first because typeid on a null polymorphic object throws std::bad_typeid, which the
    // handler below does not catch.
    if (!currency) return {};
    try {
        return Types::NameOf(typeid(*currency));
    } catch (const DataError&) {
        return {};
    }
}

void CurrencyECData::ShowCardEffect() {
    // Without an installed hook the show does nothing.
    if (showEffect) showEffect(*this);
}

void CurrencyECData::ApplyCardEffect() {
    // Grants nothing itself, so applying without a preceding show adds no currency.
    if (SaveLoadManager::Exists()) SaveLoadManager::Instance().playerSave.SetDirty();
}

void CurrencyECData::Fields(Archive& archive) {
    ExtraCardData::Fields(archive);
    archive("currency", currency);
    archive("amount", amount);
}

void AbilityUpgradeECData::Fields(Archive& archive) {
    ExtraCardData::Fields(archive);
    archive("ability", ability);
}

}  // namespace Data
}  // namespace ExtraCards

/*
 * Registers the pack variant and extra-card classes with the type registry, each under its class
 * name without namespaces.
 */
#include "collection/collection_types.h"

#include "collection/extra_cards/extra_card_data.h"
#include "collection/packs/card_pack_variant.h"
#include "engine/data/archive.h"

void RegisterCollectionTypes() {
    // The names are plain strings, so renaming a class leaves its registered name unchanged.
    Types::Register<Unpack_Game::Variants::ProgressionPackVariant>("ProgressionPackVariant");
    Types::Register<Unpack_Game::Variants::ShopPackVariant>("ShopPackVariant");
    Types::Register<Unpack_Game::Variants::SuperPackVariant>("SuperPackVariant");
    Types::Register<ExtraCards::ExtraCardRarity>("ExtraCardRarity");
    Types::Register<ExtraCards::Data::CurrencyECData>("CurrencyECData");
    Types::Register<ExtraCards::Data::AbilityUpgradeECData>("AbilityUpgradeECData");
}

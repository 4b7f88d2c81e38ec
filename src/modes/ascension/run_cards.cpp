/*
 * Builds the card pool for runs and holds the rules for comparing abilities and drawing powers.
 */
#include "modes/ascension/run_cards.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/random.h"
#include "engine/data/resources.h"
#include "modes/ascension/ascension_settings.h"

namespace Ascension::RunCards {

namespace {

constexpr const char* CardsFolder = "ScriptableData/Cards/";

}  // namespace

std::vector<CardData*> Pool() {
    const CollectionRules& collection = CollectionRules::Current();
    std::vector<CardData*> pool = Resources::LoadAll<CardData>(CardsFolder);
    // Of an upgradable card and its evolved form, ownership decides which stays: with the evolved
    // form owned the first test drops the base card, otherwise the second drops the evolved one.
    std::erase_if(pool, [&](const CardData* card) {
        const CardData* evolved = card->EvolutionCard();
        if (card->IsUpgradable() && evolved && collection.HasCard(evolved)) return true;
        return card->IsEvolution() && !collection.HasCard(card);
    });
    return pool;
}

bool SameAbility(const CardData& first, const CardData& second) { return first.ability == second.ability; }

int DrawPower(const Data::AscensionSettings& settings, CardRarityData* rarity) {
    const RangeInt* range = settings.rarityPowers.TryGet(rarity);
    // The upper end of `Random::Range` is excluded, hence the added 1: a range of 3 to 5 calls
    // `Range(3, 6)` and gives 3, 4 or 5.
    return range ? Random::Range(range->min, range->max + 1) : 0;
}

}  // namespace Ascension::RunCards

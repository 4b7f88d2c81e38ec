/*
 * Gathers the three-card game's pool by walking the unlocked sets and their pools in order. Hits
 * pass through `StillToUpgrade`, which may swap a card for its evolution or drop it, and
 * everything goes through `add`, which keeps the first occurrence only.
 */
#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "platform/log.h"

namespace {

using PoolType = PackPool::CardPoolType;

/// A hit the player owns is offered in the evolution stage they are still upgrading; none once that stage is full.
CardData* StillToUpgrade(const CollectionRules& rules, CardData* card) {
    if (!rules.HasCard(card) || !card->IsUpgradable()) return card;
    // A full stage passes on to its evolution, whose own upgrades are then checked. With 3 of 3 on
    // the first stage and 1 of 3 on the second, the second is returned.
    while (card->CanEvolve() && rules.GetCardUpgradesAmount(card) >= card->NumberOfUpgrades())
        card = card->EvolutionCard();
    return rules.GetCardUpgradesAmount(card) < card->NumberOfUpgrades() ? card : nullptr;
}

std::vector<CardData*> CardsOf(const PackPool& pool, PoolType type) {
    std::vector<CardData*> cards;
    // A pool without this type gives an empty list, and null entries are skipped.
    if (const auto* pools = pool.CardPoolsByType().TryGet(type))
        for (const CardPool* cardPool : *pools)
            if (cardPool) cards.insert(cards.end(), cardPool->cards.begin(), cardPool->cards.end());
    return cards;
}

}  // namespace

GlobalData::ThreeCardGameCards GlobalData::GetThreeCardGameCards() {
    const CollectionRules rules = CollectionRules::Current();
    ThreeCardGameCards result;
    // Drops null, which is how a maxed-out hit disappears.
    const auto add = [&result](CardData* card) {
        if (card && std::ranges::find(result.cards, card) == result.cards.end()) result.cards.push_back(card);
    };
    const int sets = std::min(rules.NumberOfUnlockedSets(), NumberOfSets());
    for (int s = 0; s < sets; ++s) {
        const CardSet& set = GetSet(s);
        const bool lastSet = s == sets - 1;
        const int pools = static_cast<int>(set.packPools.size());
        // Earlier sets are walked to their last pool, the last unlocked one only to the current
        // pool. A set without pools gives -1, so the loop below doesn't run.
        const int lastPool = lastSet ? std::min(rules.CurrentPackPoolIndex(), pools - 1) : pools - 1;
        for (int p = 0; p <= lastPool; ++p) {
            const PackPool* pool = set.packPools[static_cast<size_t>(p)];
            if (!pool) continue;
            Log::Info("Set {} {} -> {} {}", s, lastSet, p, p == lastPool);
            for (CardData* card : CardsOf(*pool, PoolType::Common)) add(card);
            for (CardData* card : CardsOf(*pool, PoolType::PreviousHit)) add(StillToUpgrade(rules, card));
            if (!(lastSet && p == lastPool))
                for (CardData* card : CardsOf(*pool, PoolType::Hit)) add(StillToUpgrade(rules, card));
            for (CardData* card : pool->threeCardGameShinyCards) {
                add(card);
                // Marked even when `add` found the card already listed, so a shiny that is also a
                // common still counts as exclusive.
                if (card) result.exclusive.insert(card);
            }
        }
    }
    return result;
}

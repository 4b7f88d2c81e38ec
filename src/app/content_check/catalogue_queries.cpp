/*
 * Gathers pools, cards and pack kinds from the catalogue for the content rules, skipping null
 * sets, pools and card lists on the way.
 */
#include "app/content_check/catalogue_queries.h"

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"

namespace CatalogueQueries {

std::vector<PackPool*> AllPools() {
    std::vector<PackPool*> pools;
    for (const CardSet* set : GlobalData::Sets())
        if (set)
            for (PackPool* pool : set->packPools)
                if (pool) pools.push_back(pool);
    return pools;
}

// A kind the pool doesn't have gives an empty set. The set is ordered by pointer, so its order can
// differ between runs.
std::set<const CardData*> CardsOf(const PackPool& pool, PackPool::CardPoolType type) {
    std::set<const CardData*> cards;
    if (const auto* lists = pool.CardPoolsByType().TryGet(type))
        for (const CardPool* list : *lists)
            if (list)
                for (const CardData* card : list->cards) cards.insert(card);
    return cards;
}

std::vector<PackPool::CardPoolType> KindsDrawnBy(const CardPackData& pack) {
    using enum PackPool::CardPoolType;
    // A super pack differs only by `Special`.
    if (pack.IsSuperPack()) return {Hit, PreviousHit, Special, Common};
    return {Hit, PreviousHit, Common};
}

std::string Name(const Asset* asset) { return asset ? asset->AssetPath() : "null"; }

}  // namespace CatalogueQueries

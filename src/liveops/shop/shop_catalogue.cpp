/*
 * Loads the authored layout of the shop and flattens it into one list of bundles. Sections and
 * pool groups feed that list, while offers and the ticket bundle are kept apart.
 */
#include "liveops/shop/shop_catalogue.h"

#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/pack_pool.h"
#include "liveops/shop/iap_bundle.h"

namespace IAPSystem {

void ShopCatalogue::SectionBundles::Fields(Archive& archive) {
    archive("section", section);
    archive("bundles", bundles);
}

void ShopCatalogue::PoolGroup::Fields(Archive& archive) {
    archive("packPool", packPool);
    archive("rarity", rarity);
    archive("bundles", bundles);
}

void ShopCatalogue::Offer::Fields(Archive& archive) {
    archive("bundle", bundle);
    archive("priorityIndex", priorityIndex);
}

const ShopCatalogue* ShopCatalogue::Find() { return Resources::Load<ShopCatalogue>(Path); }

// Two sections of 2 and 3 bundles and one group of 1 give 6 entries, sections first. Offers are
// left out because their bundles already stand in a section; adding them would list those twice.
std::vector<IAPBundle*> ShopCatalogue::AllBundles() const {
    std::vector<IAPBundle*> all;
    for (const SectionBundles& section : sections)
        all.insert(all.end(), section.bundles.begin(), section.bundles.end());
    for (const PoolGroup& group : poolGroups) all.insert(all.end(), group.bundles.begin(), group.bundles.end());
    return all;
}

void ShopCatalogue::Fields(Archive& archive) {
    archive("sections", sections);
    archive("poolGroups", poolGroups);
    archive("offers", offers);
    archive("ticketBundle", ticketBundle);
}

}  // namespace IAPSystem

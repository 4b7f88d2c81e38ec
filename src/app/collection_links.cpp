#include "app/collection_links.h"

#include "collection/save/collection_rules.h"
#include "collection/unlock/pack_pool_util.h"
#include "collection/unlock/promo_box_util.h"

void LinkCollectionRules() {
    LinkCollectionSave();
    CollectionHooks::canUnlockPackPool = [](PackPool*& pool) { return PackPoolUtil::CanUnlockPackPool(pool); };
    CollectionHooks::unlocksPromoBox = [](const std::vector<PromoBoxData*>& unpacked, PromoBoxData*& box) {
        return PromoBoxUtil::UnlocksPromoBox({unpacked.begin(), unpacked.end()}, box);
    };
    PackPoolUtil::links.calculateHitsAmount = [](const PackPool& pool) {
        return CollectionRules::Current().CalculateHitsAmount(pool);
    };
}

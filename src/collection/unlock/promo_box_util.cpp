/*
 * Finds the next promo box to give by walking the pools from the current set's first up to a
 * target pool, and returns the first box not yet opened or queued. The target comes from
 * `PackPoolUtil`: the pool about to open, or else the current one. Since the walk stops before its
 * target, the very last pool's box needs the separate check in `FinalBox`.
 */
#include "collection/unlock/promo_box_util.h"

#include <algorithm>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/saves/save_load_manager.h"
#include "platform/log.h"

namespace {

bool OpenedOrQueued(const PromoBoxData& box, const std::vector<const PromoBoxData*>& unpacked,
                    const CollectionSave& collection) {
    // Opened boxes are matched by address, queued ones by guid, since the queue holds saved
    // references.
    return std::ranges::find(unpacked, &box) != unpacked.end() ||
           std::ranges::any_of(collection.promoBoxesQueue, [&](const auto& queued) { return queued.g == box.guid; });
}

bool Available(const PromoBoxData* box, const std::vector<const PromoBoxData*>& unpacked,
               const CollectionSave& collection) {
    return box && !OpenedOrQueued(*box, unpacked, collection);
}

/// The last set's last pool gives its box once its hit schedule has been played through.
PromoBoxData* FinalBox(const std::vector<const PromoBoxData*>& unpacked, const CollectionSave& collection) {
    const PackPool* pool = PackPoolUtil::CurrentPackPool();
    const bool lastSet = collection.currentSetIndex == GlobalData::NumberOfSets() - 1;
    if (!lastSet || !pool || collection.hitPacks.empty()) return nullptr;
    // `back()` relies on the empty test above. With a last entry of 40, a counter of 39 gives no
    // box and 40 does.
    if (collection.hitTimelineCounter < collection.hitPacks.back() || !PackPoolUtil::IsLastPoolOfItsSet(*pool))
        return nullptr;
    return Available(pool->promoBox, unpacked, collection) ? pool->promoBox : nullptr;
}

}  // namespace

bool PromoBoxUtil::UnlocksPromoBox(const std::vector<const PromoBoxData*>& unpackedPromoBoxes,
                                   PromoBoxData*& promoBox) {
    promoBox = nullptr;
    const CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    PackPool* target = PackPoolUtil::CurrentPackPool();
    // Moving the target on to the next pool brings the current pool's own box into the walk as
    // soon as that next pool can open.
    if (PackPool* next = nullptr; PackPoolUtil::CanUnlockPackPool(next)) target = next;
    if (!target || !target->set) return false;

    // Every pool before the target, from the current set's first on, has been completed.
    for (int setIndex = collection.currentSetIndex; setIndex <= target->set->setIndex; ++setIndex) {
        for (const PackPool* pool : GlobalData::GetSet(setIndex).packPools) {
            // Leaves only the inner loop, but the target's set is also the outer loop's last, so
            // the walk ends here. If the target opens the next set, all pools of the current set
            // have been checked by then.
            if (pool == target) break;
            if (!Available(pool->promoBox, unpackedPromoBoxes, collection)) continue;
            promoBox = pool->promoBox;
            Log::Trace("UNLOCK PROMOBOX {}", promoBox->AssetName());
            return true;
        }
    }
    if ((promoBox = FinalBox(unpackedPromoBoxes, collection))) return true;
    Log::Trace("CANNOT UNLOCK PROMOBOX");
    return false;
}

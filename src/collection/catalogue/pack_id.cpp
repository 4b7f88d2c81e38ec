/*
 * Orders and measures positions in the pack progression. `CompareTo` is the base: the header's
 * operators call it, and both difference methods use them to sort their arguments before
 * subtracting, so argument order does not matter. Set order comes from `setIndex`, and pool order
 * from the pool's place in its set's list.
 */
#include "collection/catalogue/pack_id.h"

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "core/saves/save_load_manager.h"
#include "engine/data/archive.h"

namespace {

int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// Needs a pool whose `set` is filled in, so callers check `Placed` first. A pool its set doesn't
// list gets the list's size, which is past every listed one.
int PoolPosition(const PackPool* pool) {
    const auto& pools = pool->set->packPools;
    return static_cast<int>(std::ranges::find(pools, pool) - pools.begin());
}

bool Placed(const PackId& id) { return id.packPool && id.packPool->set; }

}  // namespace

PackId PackId::Current() {
    const CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    CardSet& set = GlobalData::GetSet(collection.currentSetIndex);
    return {set.GetPackPool(collection.currentPackPoolIndex), collection.hitTimelineCounter};
}

// While the current position has a placed pool, an id without one compares as later and so never
// counts as reached.
bool PackId::IsElapsed() const { return Current() >= *this; }

int PackId::MaxPackIndex() const { return packPool ? packPool->packsAmount - 1 : 999; }

int PackId::CompareTo(const PackId& other) const {
    // This test comes first, so an unplaced id is not even `==` to itself; the difference methods
    // therefore need their own `Placed` check after the equality test.
    if (!Placed(*this)) return 1;
    if (!Placed(other)) return -1;
    if (packPool->set->setIndex != other.packPool->set->setIndex)
        return Sign(packPool->set->setIndex - other.packPool->set->setIndex);
    if (packPool != other.packPool) return Sign(PoolPosition(packPool) - PoolPosition(other.packPool));
    return Sign(packIndex - other.packIndex);
}

std::pair<PackId::DifferenceType, int> PackId::GetDifference(const PackId& a, const PackId& b) {
    if (a == b) return {DifferenceType::Pack, 0};
    const PackId& earlier = a < b ? a : b;
    const PackId& later = a < b ? b : a;
    if (!Placed(earlier) || !Placed(later)) return {DifferenceType::Set, -1};
    const int sets = later.packPool->set->setIndex - earlier.packPool->set->setIndex;
    if (sets != 0) return {DifferenceType::Set, sets};
    if (earlier.packPool != later.packPool)
        return {DifferenceType::PackPool, PoolPosition(later.packPool) - PoolPosition(earlier.packPool)};
    return {DifferenceType::Pack, later.packIndex - earlier.packIndex};
}

int PackId::GetPacksDifference(const PackId& a, const PackId& b) {
    if (a == b) return 0;
    const PackId& earlier = a < b ? a : b;
    const PackId& later = a < b ? b : a;
    if (!Placed(earlier) || !Placed(later)) return 0;
    int packs = 0;
    for (int setIndex = earlier.packPool->set->setIndex; setIndex <= later.packPool->set->setIndex; ++setIndex) {
        const auto& pools = GlobalData::GetSet(setIndex).packPools;
        const bool first = setIndex == earlier.packPool->set->setIndex;
        const bool last = setIndex == later.packPool->set->setIndex;
        const size_t from = first ? static_cast<size_t>(PoolPosition(earlier.packPool)) : 0;
        const size_t to = last ? static_cast<size_t>(PoolPosition(later.packPool)) : pools.size() - 1;
        for (size_t i = from; i <= to && i < pools.size(); ++i) {
            const PackPool* pool = pools[i];
            // Each pool on the way counts in full, the last only up to its index, and the start's
            // index is taken off. From pack 15 of a 20-pack pool to pack 3 of the next: 20 - 15 +
            // 3 = 8. Within one pool, 5 to 12 gives 12 - 5 = 7.
            packs += pool == later.packPool ? later.packIndex : pool->packsAmount;
            if (pool == earlier.packPool) packs -= earlier.packIndex;
        }
    }
    return packs;
}

void PackId::Fields(Archive& archive) {
    archive("packPool", packPool);
    archive("packIndex", packIndex);
}

/*
 * Works out where the player stands in the run of pack pools and what comes next, from the
 * catalogue and the saved set and pool indexes. `CurrentPackPool` is the base: the unlock check
 * measures owned hits against that pool, and the hit decision is handed it. Owned hits come
 * through `links`, so a missing hook counts as 0. The pool cache is filled only by
 * `CanUnlockPackPool`; after `Reset` it stays empty until that runs.
 */
#include "collection/unlock/pack_pool_util.h"

#include <algorithm>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/packs/hit_timeline.h"
#include "core/saves/save_load_manager.h"
#include "engine/data/resources.h"
#include "platform/log.h"

namespace {

// Needs a pool whose `set` is not null. A pool its set does not list gets the list's size, which
// callers treat as past the end.
size_t PoolPosition(const PackPool& pool) {
    const auto& pools = pool.set->packPools;
    return static_cast<size_t>(std::ranges::find(pools, &pool) - pools.begin());
}

}  // namespace

void PackPoolUtil::Reset() { _pools.clear(); }

void PackPoolUtil::FillCache() {
    _filledIn = Resources::Generation();
    _pools = Resources::LoadAll<PackPool>(PackPoolsFolder);
    // Sorting by name, then path, keeps the order independent of how the resources were loaded,
    // even when two pools share a name.
    std::ranges::sort(_pools, {}, [](const PackPool* pool) { return std::pair(pool->AssetName(), pool->AssetPath()); });
}

PackPool* PackPoolUtil::CurrentPackPool() {
    const CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    return GlobalData::GetSet(collection.currentSetIndex).GetPackPool(collection.currentPackPoolIndex);
}

bool PackPoolUtil::CanUnlockPackPool(PackPool*& unlockedPackPool) {
    // Pools forgotten with the loaded objects are gathered again.
    if (_pools.empty() || _filledIn != Resources::Generation()) FillCache();
    // Cleared before the first return, so a false answer never leaves an old pool with the caller.
    unlockedPackPool = nullptr;
    PackPool* pool = CurrentPackPool();
    if (!pool) return false;
    const int hits = links.calculateHitsAmount ? links.calculateHitsAmount(*pool) : 0;
    Log::Trace("HitAmount {}: {}/6", pool->AssetName(), hits);
    PackPool* next = GetNextPackPool(pool);
    if (hits < pool->requiredHitsToUnlock || !next) return false;
    Log::Trace("Can Unlock {}", next->AssetName());
    unlockedPackPool = next;
    return true;
}

PackPool* PackPoolUtil::GetNextPackPool(const PackPool* packPool) {
    if (!packPool || !packPool->set) return nullptr;
    const CardSet& set = *packPool->set;
    const size_t position = PoolPosition(*packPool);
    // With three pools, position 1 gives the pool at 2; position 2 fails the test (3 < 3) and goes
    // on to the next set.
    if (position + 1 < set.packPools.size()) return set.packPools[position + 1];
    const int nextSet = set.setIndex + 1;
    if (nextSet >= GlobalData::NumberOfSets()) return nullptr;
    const auto& pools = GlobalData::GetSet(nextSet).packPools;
    return pools.empty() ? nullptr : pools.front();
}

PackPool* PackPoolUtil::GetPackPoolByGlobalIndex(int index) {
    PackPool* last = nullptr;
    int remaining = std::max(index, 0);
    for (const CardSet* set : GlobalData::Sets())
        for (PackPool* pool : set->packPools) {
            // Tests the count before lowering it: with sets of 2 and 3 pools, index 3 passes three
            // pools and returns the second set's second.
            if (remaining-- == 0) return pool;
            last = pool;
        }
    return last;
}

bool PackPoolUtil::IsLastPoolOfItsSet(const PackPool& packPool) {
    // The null test must come first, as `PoolPosition` reads through `set`.
    return !packPool.set || PoolPosition(packPool) + 1 >= packPool.set->packPools.size();
}

bool PackPoolUtil::IsHitPack(const CardPackData& pack, const std::vector<int>& hitPacks, int& hitTimelineCounter) {
    return HitTimeline::IsHitPack(pack, hitPacks, hitTimelineCounter, CurrentPackPool());
}

int PackPoolUtil::CalculateDuplicateSellValue(const CardData& card) {
    const CardPackData* pack = SaveLoadManager::Instance().collectionSave.currentPack.Value();
    if (!pack || !pack->packPool) {
        Log::Warning("CurrentPack is null!!!");
        return 0;
    }
    // Hit is tested first, so a card listed under both kinds sells for the higher value.
    if (pack->packPool->ContainsCard(PackPool::CardPoolType::Hit, &card)) return HitDuplicateSellValue;
    if (pack->packPool->ContainsCard(PackPool::CardPoolType::PreviousHit, &card)) return PreviousHitDuplicateSellValue;
    return 0;
}

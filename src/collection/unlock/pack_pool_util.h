#pragma once

#include <functional>
#include <vector>

class CardData;
class CardPackData;
class PackPool;

/// What the unlock rules need of the collection section's rules; `app/` fills it in. A missing hook gives 0.
struct PackPoolUtilLinks {
    /// The owned cards among the pool's hit cards and its excluded hit cards.
    std::function<int(const PackPool& pool)> calculateHitsAmount;
};

/// How the player moves through the pack progression: when the next pool opens, which pool follows which across
/// sets, whether a pack is a hit by the pool's hit timeline, and what a duplicate sells for. The rules read the
/// catalogue and the collection section and change neither; the section applies their answers. The one state is a
/// cache of every pool, kept for the run and emptied by the start-up hook `Reset`.
class PackPoolUtil {
public:
    static constexpr const char* PackPoolsFolder = "ScriptableData/PackPools";
    /// Chance that a pack outside its pool's hit timeline is a hit.
    static constexpr float HitProbability = 0.2f;
    static constexpr int HitDuplicateSellValue = 50;
    static constexpr int PreviousHitDuplicateSellValue = 25;

    static inline PackPoolUtilLinks links;

    /// Start-up hook: empties the pool cache.
    static void Reset();
    static const std::vector<PackPool*>& CachedPools() { return _pools; }

    /// The current set's current pool, as the collection section places the player.
    static PackPool* CurrentPackPool();

    /// True, with the pool that follows, when the current pool's owned hits reach its requirement and a pool follows.
    static bool CanUnlockPackPool(PackPool*& unlockedPackPool);
    /// The next pool of the pool's set, else the first pool of the next set; null after the last set's last pool.
    static PackPool* GetNextPackPool(const PackPool* packPool);
    static PackPool* GetNextPackPool() { return GetNextPackPool(CurrentPackPool()); }
    /// Pools numbered over all sets in order; an index before the first or past the last gives that end.
    static PackPool* GetPackPoolByGlobalIndex(int index);
    /// Whether no pool follows it within its own set: unlocking from it opens the next set, which the caller does.
    static bool IsLastPoolOfItsSet(const PackPool& packPool);

    /// The hit decision. A pack of the current pool follows the schedule and moves the counter on (by two for a
    /// super pack) until the schedule is used up; any other pack, and every pack after that, is a hit by chance.
    /// `hitPacks` must not be empty.
    static bool IsHitPack(const CardPackData& pack, const std::vector<int>& hitPacks, int& hitTimelineCounter);
    static float GetHitProbability(const CardPackData&) { return HitProbability; }

    /// What a duplicate of the card sells for, by the pool kind it has in the current pack's pool.
    static int CalculateDuplicateSellValue(const CardData& card);

private:
    static void FillCache();
    static inline std::vector<PackPool*> _pools;
    static inline uint64_t _filledIn = 0;
};

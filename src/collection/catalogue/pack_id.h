#pragma once

#include <utility>

class Archive;
class PackPool;

/// A position in the whole pack progression: a pack pool and the packs opened in it. Positions are ordered by set,
/// then pool, then pack; one without a pool sorts after every other, even itself. Designers author these wherever
/// something unlocks with progress; the player's own position is `Current`.
struct PackId {
    enum class DifferenceType : int { Set, PackPool, Pack };

    PackPool* packPool = nullptr;
    int packIndex = 0;

    PackId() = default;
    PackId(PackPool* pool, int index) : packPool(pool), packIndex(index) {}

    /// The current pool of the current set and the packs opened in it.
    static PackId Current();
    /// Whether the player has got this far.
    bool IsElapsed() const;
    /// The last pack index of its pool; 999 without a pool.
    int MaxPackIndex() const;

    int CompareTo(const PackId& other) const;
    bool operator==(const PackId& other) const { return CompareTo(other) == 0; }
    bool operator<(const PackId& other) const { return CompareTo(other) < 0; }
    bool operator>(const PackId& other) const { return CompareTo(other) > 0; }
    bool operator<=(const PackId& other) const { return CompareTo(other) <= 0; }
    bool operator>=(const PackId& other) const { return CompareTo(other) >= 0; }

    /// How far apart two positions are, at the coarsest level they differ: sets, pools or packs.
    static std::pair<DifferenceType, int> GetDifference(const PackId& a, const PackId& b);
    /// The packs from the earlier position to the later one, across pools and sets.
    static int GetPacksDifference(const PackId& a, const PackId& b);

    void Fields(Archive& archive);
};

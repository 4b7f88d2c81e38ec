/*
 * Decides whether a pack is a hit and advances the caller's counter.
 */
#include "collection/packs/hit_timeline.h"

#include <algorithm>

#include "collection/catalogue/card_pack_data.h"
#include "core/services/random/random.h"

namespace HitTimeline {

bool IsHitPack(const CardPackData& pack, const std::vector<int>& hitPacks, int& counter, const PackPool* currentPool) {
    if (pack.packPool != currentPool) return Random::Value() < OffScheduleHitProb;
    const int taken = pack.IsSuperPack() ? 1 : 0;
    const auto scheduled = [&](int number) { return std::ranges::find(hitPacks, number) != hitPacks.end(); };
    // With entries 2, 5 and 9 and the counter at 4, a super pack matches 5, moves the counter to 6
    // and returns the hit.
    const bool hit = scheduled(counter) || (taken == 1 && scheduled(counter + 1));
    counter += 1 + taken;
    if (!hitPacks.empty() && hitPacks.back() >= counter) return hit;
    return Random::Value() < OffScheduleHitProb;
}

}  // namespace HitTimeline

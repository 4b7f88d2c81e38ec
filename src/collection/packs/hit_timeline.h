#pragma once

#include <vector>

class CardPackData;
class PackPool;

/// The per-pack hit decision over a pool's hit schedule.
namespace HitTimeline {

/// The probability that a pack outside the schedule (another pool, or past the schedule's end mark) is a hit.
constexpr float OffScheduleHitProb = 0.2f;

/// For a pack of `currentPool`: a hit when the schedule holds the counter (or, for a super pack, which takes two pack
/// numbers, the next one too); the counter moves on by the pack numbers taken. Once the moved counter passes the
/// schedule's last entry, and for a pack of another pool (the counter untouched), the answer is one float draw.
bool IsHitPack(const CardPackData& pack, const std::vector<int>& hitPacks, int& counter, const PackPool* currentPool);

}  // namespace HitTimeline

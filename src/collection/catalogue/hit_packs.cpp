/*
 * Builds a pool's hit schedule from four random draws and two entries fixed by the pool's size.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "collection/catalogue/pack_pool.h"
#include "core/services/random/random.h"
#include "platform/log.h"

std::vector<int> PackPool::CalculateHitPacks() const {
    const int fifth = packsAmount / 5;
    const int deadZone = packsAmount % 5;
    std::vector<int> hitPacks;
    // For 20 packs the bounds passed are 0 and 3, 4 and 7, 8 and 11, 12 and 15; the fixed entries
    // are 19 and 23.
    for (int k = 0; k < 4; ++k) hitPacks.push_back(Random::Range(deadZone + k * fifth, deadZone + (k + 1) * fifth - 1));
    hitPacks.push_back(packsAmount - 1);
    hitPacks.push_back(packsAmount + fifth - 1);
    Log::Info("SetLength: {}, DeadZone: {}, HitPacks: {}", packsAmount, deadZone, fmt::join(hitPacks, ", "));
    return hitPacks;
}

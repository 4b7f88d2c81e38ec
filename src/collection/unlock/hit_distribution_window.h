#pragma once

/// The stretch of the hit timeline that the debug overlay shows: `windowSize` positions around the counter, kept
/// inside 0 .. the schedule's last entry, so the current pack stays in view without running off either end.
struct HitDistributionWindow {
    int start = 0;
    /// One past the last position shown.
    int end = 0;

    static HitDistributionWindow Around(int windowSize, int counter, int lastHitPack);
};

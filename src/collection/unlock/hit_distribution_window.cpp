#include "collection/unlock/hit_distribution_window.h"

#include <algorithm>

HitDistributionWindow HitDistributionWindow::Around(int windowSize, int counter, int lastHitPack) {
    const int centred = counter - windowSize / 2;
    const int from = std::max(0, centred);
    const int end = std::min(lastHitPack + 1, windowSize + from);
    // Near the end of the schedule the window slides back so it stays full.
    const int start = end - from < windowSize ? end - windowSize : centred;
    return {std::max(0, start), end};
}

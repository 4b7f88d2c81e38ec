/*
 * Runs the waterfall as nested loops, passes around units, awaiting each load before the next, so
 * a run has one load in flight; each extra load of the last unit is preceded by a pause, while
 * passes follow each other at once.
 */
#include "sdk/ads/ad_waterfall.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/tasks.h"

namespace Kivo::Sdk::Ads {
namespace {

Task<std::optional<AdPlacementConfig>> RunPass(const AdWaterfallConfig& config, const LoadUnit& load) {
    if (config.Ads.empty()) co_return std::nullopt;
    for (const AdPlacementConfig& ad : config.Ads)
        if (co_await load(ad.AdUnitId)) co_return ad;
    const AdPlacementConfig& last = config.Ads.back();
    const int extra = std::clamp(config.ExtraLoadAttempts, 0, MaxExtraLoads);
    for (int attempt = 0; attempt < extra; ++attempt) {
        co_await Tasks::Delay(ExtraLoadDelaySeconds(config.ExtraLoadDelay, attempt));
        if (co_await load(last.AdUnitId)) co_return last;
    }
    co_return std::nullopt;
}

}  // namespace

float ExtraLoadDelaySeconds(const GrowthCurve& curve, int attempt) {
    const double milliseconds = curve.GetExponentialGrowth(attempt);
    // NaN needs its own test, since it fails every comparison and would pass through the minimum;
    // 1234.9 ms becomes 1.234 s.
    if (std::isnan(milliseconds) || milliseconds <= 0) return 0;
    return static_cast<float>(std::trunc(std::min(milliseconds, 60'000.0))) / 1000.f;
}

// The coroutine holds both arguments by value, so the references RunPass takes stay valid while it
// is suspended.
Task<std::optional<AdPlacementConfig>> RunWaterfall(AdWaterfallConfig config, LoadUnit load) {
    const int passes = std::clamp(config.MaxWaterfallAttempts, 0, MaxPasses);
    for (int failed = 0; failed < passes; ++failed)
        if (auto loaded = co_await RunPass(config, load)) co_return loaded;
    co_return std::nullopt;
}

}  // namespace Kivo::Sdk::Ads

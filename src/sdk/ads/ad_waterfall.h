#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/ads/ad_types.h"

/// One waterfall run over a format's ad units: up to `MaxWaterfallAttempts` passes, each trying the units in order
/// and then the last one `ExtraLoadAttempts` more times with growing pauses, stopping at the first unit that loads.
/// The count of failed passes starts afresh with every run, so a run after a bad spell can load again. Numbers from
/// the configuration are held to sane bounds before they are used.
namespace Kivo::Sdk::Ads {

using LoadUnit = std::function<Task<bool>(const std::string& adUnitId)>;

Task<std::optional<AdPlacementConfig>> RunWaterfall(AdWaterfallConfig config, LoadUnit load);

/// The pause before extra load `attempt`, in seconds: the growth curve's milliseconds, truncated, at most a minute.
float ExtraLoadDelaySeconds(const GrowthCurve& curve, int attempt);

inline constexpr int MaxPasses = 100;
inline constexpr int MaxExtraLoads = 20;

}  // namespace Kivo::Sdk::Ads

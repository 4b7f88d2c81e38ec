/*
 * Gathers what the ad layer reports about the player and the impression, and writes it as JSON
 * text for the ad network. Start waits for the core's pre-initialization and only then subscribes
 * to the segmentation, passing each change on as CustomBannerDataInvalidated. The custom-data
 * getters do not depend on that start: they read analytics, configuration and clock at the moment
 * of the call, fill a plain struct and let its ToJsonString do the writing. The revenue converter
 * at the end stands apart and keeps no state.
 */
#include "sdk/mediation/kivo_sdk_analytics.h"

#include <cmath>

#include "engine/routines/routine.h"
#include "sdk/config/orvex_config.h"
#include "sdk/core/application_info.h"
#include "sdk/core/identifiers.h"
#include "sdk/core/kivo_plumo.h"
#include "sdk/core/sdk_json.h"
#include "sdk/mediation/game_clock.h"

namespace Kivo::Sdk::Mediation {
namespace {

using KivoGames::KivoPlumo::Analytics;

// Keeps the key in the JSON with an explicit null when there is no value; a present but empty text
// stays an empty text.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// The segments come as a plain text in which empty means none, so empty becomes nullopt here and
// null in the JSON.
std::optional<std::string> SegmentText() {
    const std::string& segments = KivoGames::Orvex::Config::SegmentationIdentifiers().PlayerSegmentsId;
    if (segments.empty()) return std::nullopt;
    return segments;
}

}  // namespace

KivoSdkAnalytics::~KivoSdkAnalytics() {
    _lifetime.Cancel();
    // The handler added in Start captures this, so it must be gone before the object is; without a
    // finished Start there is nothing to remove.
    if (_initialized) KivoGames::Orvex::Config::SegmentationIdentifiers().IdentifiersChanged.RemoveAll(this);
}

std::string KivoSdkAnalytics::UserId() const { return KivoGames::KivoPlumo::Identifiers::KivoGamesId(); }

// Returns at once when the step is already done, otherwise polls. A bridge missing at the start
// fails the task, while one that disappears during the wait just ends the wait, so the caller is
// not left hanging.
Task<void> KivoSdkAnalytics::WaitForFirstStepInitialization() {
    KivoGames::KivoPlumo::KivoBridge* bridge = KivoGames::KivoPlumo::KivoPlumo::Bridge();
    if (!bridge) throw std::logic_error("The SDK's bridge does not exist yet");
    if (bridge->IsPreInitializationCompleted()) co_return;
    co_await Wait::Until([] {
        // Fetched again at each poll, because the pointer read before the wait may no longer be
        // valid.
        const auto* now = KivoGames::KivoPlumo::KivoPlumo::Bridge();
        return !now || now->IsPreInitializationCompleted();
    });
}

Task<void> KivoSdkAnalytics::Start(CancellationToken) {
    if (_initialized) co_return;
    co_await WaitForFirstStepInitialization();
    // Two calls can both pass the first check and wait together; this second check lets only the
    // first to resume subscribe, so one change is not announced twice.
    if (_initialized) co_return;
    // The A/B id changes together with the segmentation, which announces both.
    KivoGames::Orvex::Config::SegmentationIdentifiers().IdentifiersChanged.Add(
        this, [this] { CustomBannerDataInvalidated.Raise(); });
    _initialized = true;
}

void KivoSdkAnalytics::TrackEvent(KivoGames::KivoPlumo::AnalyticsEvent event) {
    KivoGames::KivoPlumo::AnalyticsEventTracker::TrackEvent(std::move(event));
}

std::string KivoSdkAnalytics::GetCustomFullScreenAdDataFor(const std::string& adUnitId, const std::string& placement) {
    const std::string& version = Foundation::ApplicationInfo::ApplicationVersion;
    return AdCustomData{.PlacementName = placement,
                        .ImpressionId = Analytics::GetCurrentImpressionIdFor(adUnitId),
                        .CohorixId = KivoGames::Orvex::Config::CohorixId(),
                        .SegmentBitArray = SegmentText(),
                        .TotalPlayTime = static_cast<double>(GameClock::UnpausedUnscaledTime()),
                        .Level = Analytics::CurrentLevelId(),
                        .AppVersion = version.empty() ? std::nullopt : std::optional(version),
                        .AnalyticsProperties = Analytics::GetUserProperties()}
        .ToJsonString();
}

std::string KivoSdkAnalytics::GetCustomBannerDataFor(const std::string& adUnitId, const std::string& placement) {
    return BannerCustomData{.PlacementName = placement,
                            .ImpressionId = Analytics::GetCurrentImpressionIdFor(adUnitId),
                            .CohorixId = KivoGames::Orvex::Config::CohorixId(),
                            .SegmentBitArray = SegmentText()}
        .ToJsonString();
}

// User properties are merged last and lose to the declared keys. With Level 3, a property named
// "level" is dropped and 3 stays; a null "app_version" also blocks a property of that name, since
// contains looks at the key and not at its value.
std::string AdCustomData::ToJsonString() const {
    Json json = Json::object();
    json["placement"] = PlacementName;
    json["impression_id"] = TextOrNull(ImpressionId);
    json["cohorixid"] = TextOrNull(CohorixId);
    json["segment_bit_array"] = TextOrNull(SegmentBitArray);
    json["total_playtime"] = TotalPlayTime;
    json["level"] = Level;
    json["app_version"] = TextOrNull(AppVersion);
    // A user property never overwrites one of the declared keys.
    for (const auto& [key, value] : AnalyticsProperties)
        if (!json.contains(key)) json[key] = value;
    return DumpJson(json);
}

std::string BannerCustomData::ToJsonString() const {
    Json json = Json::object();
    json["placement"] = PlacementName;
    json["impression_id"] = TextOrNull(ImpressionId);
    json["cohorixid"] = TextOrNull(CohorixId);
    json["segment_bit_array"] = TextOrNull(SegmentBitArray);
    return DumpJson(json);
}

KivoGames::KivoPlumo::AdRevenueData MediationAdRevenue::CreateAdRevenueData(const AdVendors::NetworkAdInfo& info) {
    KivoGames::KivoPlumo::AdRevenueData data;
    data.AdPlatform = AdPlatform;
    data.Currency = "USD";
    data.NetworkName = info.networkName;
    data.AdPlacamentName = info.placement;
    data.AdUnitId = info.adUnitId;
    // The marker is compared with a tolerance because it is a floating-point number: -1.00005
    // counts as unknown and becomes 0 with "error", while 0.0125 passes through with the network's
    // own precision.
    if (std::abs(info.revenue - -1.0) <= 0.0001) {
        data.Revenue = 0;
        data.Precision = "error";
    } else {
        data.Revenue = info.revenue;
        data.Precision = info.revenuePrecision;
    }
    return data;
}

}  // namespace Kivo::Sdk::Mediation

#pragma once

#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "platform/services/ad_vendors.h"
#include "sdk/core/analytics.h"

/// The mediation layer's one bridge to the SDK core's analytics: the user id for the ad network, the wait for the
/// core's first start-up step, the tracking of the layer's events, the custom data sent with every impression and
/// the notice that the banners' custom data is out of date (raised after each change of the A/B id or the player's
/// segments, once the bridge is initialised). Custom data is built anew at each call. Main thread only.
namespace Kivo::Sdk::Mediation {

class IExternalAnalytics {
public:
    virtual ~IExternalAnalytics() = default;
    Event<> CustomBannerDataInvalidated;
    virtual std::string UserId() const = 0;
    virtual Task<void> Initialize() = 0;
    virtual void TrackEvent(KivoGames::KivoPlumo::AnalyticsEvent event) = 0;
    virtual std::string GetCustomFullScreenAdDataFor(const std::string& adUnitId, const std::string& placement) = 0;
    virtual std::string GetCustomBannerDataFor(const std::string& adUnitId, const std::string& placement) = 0;
};

class KivoSdkAnalytics final : public IExternalAnalytics {
public:
    ~KivoSdkAnalytics() override;

    std::string UserId() const override;
    /// Fails when the SDK core's bridge does not exist yet.
    Task<void> Initialize() override { return Start(_lifetime.Token()); }
    Task<void> WaitForFirstStepInitialization();
    void TrackEvent(KivoGames::KivoPlumo::AnalyticsEvent event) override;
    std::string GetCustomFullScreenAdDataFor(const std::string& adUnitId, const std::string& placement) override;
    std::string GetCustomBannerDataFor(const std::string& adUnitId, const std::string& placement) override;

private:
    Task<void> Start(CancellationToken lifetime);

    bool _initialized = false;
    CancellationSource _lifetime;  // a bridge that goes ends its start
};

/// The custom data of one full-screen show: placement, impression id, A/B id, segments, play time, level,
/// application version, then the analytics user properties by key. Absent texts are written as null.
struct AdCustomData {
    std::string PlacementName;
    std::optional<std::string> ImpressionId;
    std::optional<std::string> CohorixId;
    std::optional<std::string> SegmentBitArray;
    double TotalPlayTime = 0;
    int Level = 0;
    std::optional<std::string> AppVersion;
    std::map<std::string, std::string> AnalyticsProperties;

    std::string ToJsonString() const;
};

/// A banner's shorter custom data: the first four of the above.
struct BannerCustomData {
    std::string PlacementName;
    std::optional<std::string> ImpressionId;
    std::optional<std::string> CohorixId;
    std::optional<std::string> SegmentBitArray;

    std::string ToJsonString() const;
};

class MediationAdRevenue {
public:
    static constexpr const char* AdPlatform = "SimMediation";
    /// The revenue record of a paid impression; a revenue the network could not tell (-1) is 0 with precision "error".
    static KivoGames::KivoPlumo::AdRevenueData CreateAdRevenueData(const AdVendors::NetworkAdInfo& info);
};

}  // namespace Kivo::Sdk::Mediation

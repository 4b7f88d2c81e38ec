#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "platform/clock.h"
#include "platform/services/ad_vendors.h"
#include "sdk/core/kivo_plumo.h"

class Preferences;

/// One provider's ad analytics: load started, succeeded and failed with the network's waterfall; the time an ad was
/// on screen and whether it was clicked; and a record on disk from a full-screen show request until the ad ends, so
/// that the next run reports a run killed during an ad, once. Times leave out the time spent in the background.
/// Each object has its own timers and click marks; the on-disk record is one slot for the whole application, in the
/// preferences shared by the three. A failure here is logged and never stops the provider's step.
namespace Kivo::Sdk::Mediation {

class IExternalAnalytics;

/// The on-disk record of a full-screen ad whose show was asked and has not ended.
struct AnalyticsData {
    KivoGames::KivoPlumo::AdType AdType = KivoGames::KivoPlumo::AdType::Undefined;
    std::string PlacementId;  // the ad unit
    bool WasClicked = false;
    UtcTime Timestamp{};
};

/// The parameter text of an ad type: "rv", "is", "bn" or "unknown".
std::string AdTypeText(KivoGames::KivoPlumo::AdType type);

class AdAnalytics {
public:
    static constexpr const char* AppKilledKey = "com.kivogames.analytics.app_killed_key";

    AdAnalytics(IExternalAnalytics& externalAnalytics, KivoGames::KivoPlumo::AdType adType,
                std::shared_ptr<Preferences> preferences);

    Task<void> Initialize();

    void RegisterAdLoadStarted(const std::string& adUnitId);
    void RegisterAdLoaded(const std::string& adUnitId, const AdVendors::NetworkAdInfo* info);
    void RegisterAdLoadFailed(const std::string& adUnitId, const AdVendors::NetworkErrorInfo* error);
    void RegisterAdDisplayed(const std::string& adUnitId);
    void RegisterAdClicked(const std::string& adUnitId);
    void RegisterAdHidden(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info);
    void RegisterAdDuration(const std::string& adUnitId, const std::string& networkName);
    void StartTrackingAppKilledDuringAd(const std::string& adUnitId);
    void StopTrackingAppKilledDuringAd(const std::string& adUnitId);
    void RegisterAdDisplayFailed(const std::string& adUnitId) { StopTrackingAppKilledDuringAd(adUnitId); }
    void TrackIfLastSessionEndedDuringAnAd();

    std::string MakeFullScreenAdCustomData(const std::string& adUnitId, const std::string& placementName);
    std::string MakeBannerAdCustomData(const std::string& adUnitId, const std::string& placementName);
    Event<>& CustomBannerDataInvalidated();

private:
    void Track(std::string category, std::string name, std::vector<std::pair<std::string, std::string>> parameters);
    std::optional<AnalyticsData> ReadRecord() const;
    void RemoveRecord();

    IExternalAnalytics& _externalAnalytics;
    KivoGames::KivoPlumo::AdType _adType;
    std::shared_ptr<Preferences> _preferences;
    std::map<std::string, float, std::less<>> _adStartTimes;  // "ad_load_<unit>", "ad_duration_<unit>"
    std::map<std::string, bool, std::less<>> _clicked;        // "ad_clicked_<unit>"
};

}  // namespace Kivo::Sdk::Mediation

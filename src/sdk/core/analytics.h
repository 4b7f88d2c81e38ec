#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/events/event.h"

class DeviceLog;

/// The SDK's analytics calls. Every call builds one event and hands it to the tracker, which writes it to the
/// analytics stand-in's log ("<data dir>/device/analytics.jsonl") and raises `EventTracked`, always on the main
/// thread and in the order the events were tracked; a call from another thread is posted there and returns at once.
namespace KivoGames::KivoPlumo {

/// A fresh id for every event.
struct EventId {
    std::string Id;
    static EventId New();
};

namespace Internal::Analytics {

/// One analytics event: its category, name and extra parameters (values as compact JSON text).
struct AnalyticsEvent {
    AnalyticsEvent(std::string category, std::string name,
                   std::vector<std::pair<std::string, std::string>> parameters = {})
        : Id(EventId::New()),
          EventCategory(std::move(category)),
          EventName(std::move(name)),
          ExtraParameters(std::move(parameters)) {}

    EventId Id;
    std::string EventCategory;
    std::string EventName;
    std::vector<std::pair<std::string, std::string>> ExtraParameters;
};

}  // namespace Internal::Analytics

using Internal::Analytics::AnalyticsEvent;

class AnalyticsEventTracker {
public:
    static inline Event<const AnalyticsEvent&> EventTracked;

    static EventId TrackEvent(AnalyticsEvent event);

    /// Where the events go, and which thread is the main one; set by the SDK's start-up, cleared at its end.
    static void Attach(std::shared_ptr<DeviceLog> log);
    static void Detach();

private:
    static void HandOver(const AnalyticsEvent& event);
};

/// The player's segmentation as analytics labels it; `IdentifiersChanged` follows every change.
struct SegmentationIdentifiers {
    std::string PlayerSegmentsId;
    std::optional<std::string> ConfigHash;
    std::vector<std::string> SegmentationNames;
    Event<> IdentifiersChanged;
};

/// What one paid impression earned, as the ad network reported it. Texts start empty and the revenue at 0.
struct AdRevenueData {
    std::string AdPlatform;
    std::string Currency;
    double Revenue = 0;
    std::string NetworkName;
    std::string AdType;
    std::string AdGroupType;
    std::string ImpressionId;
    std::string AdPlacamentName;  // spelled as the analytics backend spells it
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdGroupId;
    std::string AdGroupName;
    std::string AdGroupPriority;
    std::string Precision;
    std::string PlacementId;
};

/// Counters of the full-screen ads that went on screen this run, counted by the SDK as they are shown.
struct AdsAnalytics {
    int RewardedAdsWatched = 0;
    int InterstitialAdsWatched = 0;
};

/// The static analytics calls of the game and of the SDK's ad modules.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static EventId CustomEvent(std::string eventName, Parameters parameters = {});
    static EventId LevelStarted(int levelId);
    static EventId LevelCompleted();
    static EventId Checkpoint(std::string checkpointId);
    static EventId GameEnded() { return Checkpoint("game_ended"); }
    static EventId MissionStarted(std::string missionId);
    static EventId MissionCompleted(std::string missionId, std::string reward);
    static EventId MissionFailed(std::string missionId);
    static EventId RewardedAdSuggested(std::string placementName);
    static EventId MainMenuLoaded();
    static EventId GameplayStarted();
    static EventId IAPSuggested(std::string popupName, std::string productId);
    /// One paid impression's revenue record.
    static EventId AdRevenue(const AdRevenueData& revenue);

    static int CurrentLevelId() { return _currentLevelId; }
    /// The analytics user properties, a fresh copy each call, ordered by key.
    static std::map<std::string, std::string> GetUserProperties() { return _userProperties; }
    static void SetUserProperty(std::string key, std::string value) {
        _userProperties[std::move(key)] = std::move(value);
    }
    /// Always none: the ads analytics keeps no impression ids.
    static std::optional<std::string> GetCurrentImpressionIdFor(std::string_view) { return std::nullopt; }
    static AdsAnalytics& Ads() { return _ads; }

private:
    static inline int _currentLevelId = 0;
    static inline AdsAnalytics _ads;
    static inline std::map<std::string, std::string> _userProperties;
};

}  // namespace KivoGames::KivoPlumo

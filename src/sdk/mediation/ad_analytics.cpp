/*
 * Turns the steps of an ad's life into analytics events. The start of a load or display stores a
 * time under a prefixed ad unit key, and the matching end call takes it out again to get the
 * elapsed time; clicks wait in a second map until the duration event. Values are made into JSON
 * text before Track adds the ad type and passes the event on. Separately, one preferences entry
 * marks a full-screen ad in progress, and Initialize reports and deletes a leftover entry before
 * it awaits the external analytics.
 */
#include "sdk/mediation/ad_analytics.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cstdio>

#include "engine/time/time.h"
#include "platform/log.h"
#include "platform/preferences/preferences.h"
#include "sdk/core/sdk_json.h"
#include "sdk/mediation/game_clock.h"
#include "sdk/mediation/kivo_sdk_analytics.h"

namespace Kivo::Sdk::Mediation {
namespace {

using KivoGames::KivoPlumo::AdType;

// Event parameters carry JSON text, so strings are quoted and escaped here: rv becomes "rv" with
// its quotes, while numbers and booleans are written bare.
std::string Text(std::string_view text) { return DumpJson(Json(std::string(text))); }
std::string TextOr(const std::string& text, const char* fallback) { return Text(text.empty() ? fallback : text); }

std::string IsoText(UtcTime time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::milliseconds>(time));
}

std::optional<UtcTime> ParseIso(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    // Succeeds only when all six fields convert. Seconds are read as a double so that the fraction
    // written by IsoText survives: 05.250 gives 5.25 s.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%lfZ", &year, &month, &day, &hour, &minute, &second) != 6)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Rejects days the calendar lacks, such as 30 February, which sys_days would otherwise turn
    // into a day in March.
    if (!date.ok()) return std::nullopt;
    return std::chrono::time_point_cast<UtcTime::duration>(
        std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
        std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(second)));
}

/// "networks": one object per network of the waterfall, in the network's order.
std::string NetworksText(const std::optional<AdVendors::WaterfallInfo>& waterfall) {
    // Starts as an array, so a missing waterfall is sent as [] and not as null.
    Json networks = Json::array();
    if (waterfall) {
        for (const AdVendors::NetworkResponse& response : waterfall->responses)
            networks.push_back({{"name", response.name.empty() ? "null" : response.name},
                                {"ad_load_state", response.loadState.empty() ? "null" : response.loadState},
                                {"latency_ms", response.latencyMs},
                                {"error", response.error}});
    }
    return DumpJson(networks);
}

}  // namespace

std::string AdTypeText(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "rv";
        case AdType::Interstitial: return "is";
        case AdType::Banner: return "bn";
        // ReadRecord casts a stored integer to AdType, so a value outside the enum can arrive here
        // too.
        default: return "unknown";
    }
}

// Keeps only a reference to the external analytics, which must therefore outlive this object; the
// preferences are co-owned.
AdAnalytics::AdAnalytics(IExternalAnalytics& externalAnalytics, AdType adType, std::shared_ptr<Preferences> preferences)
    : _externalAnalytics(externalAnalytics), _adType(adType), _preferences(std::move(preferences)) {}

Task<void> AdAnalytics::Initialize() {
    TrackIfLastSessionEndedDuringAnAd();
    co_await _externalAnalytics.Initialize();
}

// Expects the values to be JSON text already; it quotes only the ad type it puts in front.
void AdAnalytics::Track(std::string category, std::string name,
                        std::vector<std::pair<std::string, std::string>> parameters) {
    parameters.insert(parameters.begin(), {{"ad_type", Text(AdTypeText(_adType))}});
    _externalAnalytics.TrackEvent(
        KivoGames::KivoPlumo::AnalyticsEvent(std::move(category), std::move(name), std::move(parameters)));
}

void AdAnalytics::RegisterAdLoadStarted(const std::string& adUnitId) {
    Log::Guarded("tracking an ad load's start", [&] {
        // A second start for the same unit overwrites the first, so the load time counts from the
        // latest request.
        _adStartTimes["ad_load_" + adUnitId] = GameClock::UnpausedUnscaledTime();
        Track("ad_load", "load_started", {{"ad_unit", Text(adUnitId)}});
    });
}

namespace {

// Removes the timer as it reads it, so one start serves one result, and a result without a start
// reports 0. A gap of 1.5 s gives 1500; the cast drops fractions of a millisecond.
std::int64_t LoadMilliseconds(std::map<std::string, float, std::less<>>& timers, const std::string& key) {
    const auto timer = timers.find(key);
    if (timer == timers.end()) return 0;
    const float seconds = GameClock::UnpausedUnscaledTime() - timer->second;
    timers.erase(timer);
    return static_cast<std::int64_t>(seconds * 1000.f);
}

}  // namespace

void AdAnalytics::RegisterAdLoaded(const std::string& adUnitId, const AdVendors::NetworkAdInfo* info) {
    Log::Guarded("tracking an ad load", [&] {
        const std::int64_t loadTime = LoadMilliseconds(_adStartTimes, "ad_load_" + adUnitId);
        // Null when the info is absent or carries no waterfall, so the one test used below covers
        // both cases before info is dereferenced.
        const AdVendors::WaterfallInfo* waterfall = info && info->waterfall ? &*info->waterfall : nullptr;
        Track("ad_load", "load_succeeded",
              {{"ad_unit", Text(adUnitId)},
               {"load_time_ms", std::to_string(loadTime)},
               {"wf_name", waterfall ? TextOr(waterfall->name, "null") : Text("null")},
               {"wf_test", waterfall ? TextOr(waterfall->testName, "null") : Text("null")},
               {"wf_latency_ms", std::to_string(waterfall ? waterfall->latencyMs : 0)},
               {"networks", NetworksText(waterfall ? info->waterfall : std::nullopt)}});
    });
}

void AdAnalytics::RegisterAdLoadFailed(const std::string& adUnitId, const AdVendors::NetworkErrorInfo* error) {
    Log::Guarded("tracking a failed ad load", [&] {
        const std::int64_t loadTime = LoadMilliseconds(_adStartTimes, "ad_load_" + adUnitId);
        // The error's code and message go with the waterfall: without one they are sent as 0 and
        // "null".
        const AdVendors::WaterfallInfo* waterfall = error && error->waterfall ? &*error->waterfall : nullptr;
        Track("ad_load", "load_failed",
              {{"ad_unit", Text(adUnitId)},
               {"load_time_ms", std::to_string(loadTime)},
               {"wf_name", waterfall ? TextOr(waterfall->name, "null") : Text("null")},
               {"wf_test", waterfall ? TextOr(waterfall->testName, "null") : Text("null")},
               {"wf_latency_ms", std::to_string(waterfall ? waterfall->latencyMs : 0)},
               {"wf_error_code", std::to_string(waterfall ? error->code : 0)},
               {"wf_error_message", waterfall ? TextOr(error->message, "null") : Text("null")},
               {"networks", NetworksText(waterfall ? error->waterfall : std::nullopt)}});
    });
}

void AdAnalytics::RegisterAdDisplayed(const std::string& adUnitId) {
    // Sends nothing yet; the time goes out with the ad_duration event.
    _adStartTimes["ad_duration_" + adUnitId] = GameClock::UnpausedUnscaledTime();
}

// The mark stays until RegisterAdDuration takes it, so several clicks during one showing count as
// one.
void AdAnalytics::RegisterAdClicked(const std::string& adUnitId) { _clicked["ad_clicked_" + adUnitId] = true; }

void AdAnalytics::RegisterAdHidden(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) {
    RegisterAdDuration(adUnitId, info.networkName);
    StopTrackingAppKilledDuringAd(adUnitId);
}

void AdAnalytics::RegisterAdDuration(const std::string& adUnitId, const std::string& networkName) {
    Log::Guarded("tracking an ad's time on screen", [&] {
        const auto timer = _adStartTimes.find("ad_duration_" + adUnitId);
        // An ad with no recorded display reports 0 and still sends its event.
        const float duration = timer == _adStartTimes.end() ? 0.f : GameClock::UnpausedUnscaledTime() - timer->second;
        if (timer != _adStartTimes.end()) _adStartTimes.erase(timer);
        // The erase returns how many marks it removed, so one step both reads the click and clears
        // it for the unit's next showing.
        const bool clicked = _clicked.erase("ad_clicked_" + adUnitId) > 0;
        Track("ad_event", "ad_duration",
              {{"ad_unit", Text(adUnitId)},
               {"duration", DumpJson(Json(duration))},
               {"was_clicked", clicked ? "true" : "false"},
               {"network_name", Text(networkName)}});
    });
}

void AdAnalytics::StartTrackingAppKilledDuringAd(const std::string& adUnitId) {
    Log::Guarded("storing the ad-on-screen record", [&] {
        const Json record = {{"AdType", static_cast<int>(_adType)},
                             {"PlacementId", adUnitId},
                             {"WasClicked", false},
                             {"Timestamp", IsoText(Time::UtcNow())}};
        _preferences->SetString(AppKilledKey, DumpJson(record));
        // Saved at once, because a killed process gets no later chance to write the record.
        _preferences->Save();
    });
}

// Gives nothing both when there is no record and when it can't be read; the entry itself stays in
// place either way.
std::optional<AnalyticsData> AdAnalytics::ReadRecord() const {
    if (!_preferences->HasKey(AppKilledKey)) return std::nullopt;
    try {
        const Json json = ParseJson(_preferences->GetString(AppKilledKey));
        const std::optional<UtcTime> timestamp = ParseIso(json.at("Timestamp").get<std::string>());
        // Thrown to reach the catch below, so a bad time is logged like any other unreadable
        // field.
        if (!timestamp) throw std::invalid_argument("the time is not ISO 8601");
        // A missing AdType or PlacementId makes at throw and voids the record, while a missing
        // WasClicked just reads as false.
        return AnalyticsData{.AdType = static_cast<AdType>(json.at("AdType").get<int>()),
                             .PlacementId = json.at("PlacementId").get<std::string>(),
                             .WasClicked = json.value("WasClicked", false),
                             .Timestamp = *timestamp};
    } catch (const std::exception& error) {
        Log::Error("The ad-on-screen record can't be read: {}", error.what());
        return std::nullopt;
    }
}

void AdAnalytics::RemoveRecord() {
    // Avoids a needless save when there is nothing to delete.
    if (!_preferences->HasKey(AppKilledKey)) return;
    Log::Guarded("removing the ad-on-screen record", [&] {
        _preferences->DeleteKey(AppKilledKey);
        _preferences->Save();
    });
}

void AdAnalytics::StopTrackingAppKilledDuringAd(const std::string& adUnitId) {
    const std::optional<AnalyticsData> record = ReadRecord();
    // The slot is shared, so the end of one unit's ad must not erase a record that names another
    // unit.
    if (record && record->PlacementId == adUnitId) RemoveRecord();
}

void AdAnalytics::TrackIfLastSessionEndedDuringAnAd() {
    Log::Guarded("reporting an ad the last run ended in", [&] {
        const std::optional<AnalyticsData> record = ReadRecord();
        // Removed before the record is examined or sent: an unreadable entry is cleared as well,
        // and a throw from the analytics does not leave the same ad to be reported at the next
        // start.
        RemoveRecord();
        if (!record) return;
        const std::string type = AdTypeText(record->AdType);
        // Bypasses Track, which would add this object's own ad type; the record may come from
        // another provider, so its stored type is sent.
        _externalAnalytics.TrackEvent(
            KivoGames::KivoPlumo::AnalyticsEvent("ad_event", "app_killed_during_ad",
                                                 {{"ad_type", Text(type)},
                                                  {"ad_unit", Text(record->PlacementId)},
                                                  {"ad_open_timestamp", Text(IsoText(record->Timestamp))}}));
    });
}

std::string AdAnalytics::MakeFullScreenAdCustomData(const std::string& adUnitId, const std::string& placementName) {
    return _externalAnalytics.GetCustomFullScreenAdDataFor(adUnitId, placementName);
}

std::string AdAnalytics::MakeBannerAdCustomData(const std::string& adUnitId, const std::string& placementName) {
    return _externalAnalytics.GetCustomBannerDataFor(adUnitId, placementName);
}

// This is the external analytics' own event, so listeners added through different AdAnalytics
// objects over the same analytics share one list.
Event<>& AdAnalytics::CustomBannerDataInvalidated() { return _externalAnalytics.CustomBannerDataInvalidated; }

}  // namespace Kivo::Sdk::Mediation

/*
 * Turns analytics calls into events, writes them to the attached device log and then raises them
 * to listeners. The named calls go through one helper that fills in category, name and parameters;
 * the tracker then delivers the event directly or posts it to the current world. A mutex-guarded
 * sink, shared by all threads, holds the log and the main thread's id, so it must be attached
 * before events can reach the log.
 */
#include "sdk/core/analytics.h"

#include <fmt/format.h>

#include <array>
#include <mutex>

#include "engine/scene/world.h"
#include "platform/crypto/secure_random.h"
#include "platform/device_log/device_log.h"
#include "platform/log.h"
#include "sdk/core/sdk_json.h"

namespace KivoGames::KivoPlumo {
namespace {

// The mutex guards both fields below it, because events may be tracked on one thread while the log
// is attached or detached on another.
struct Sink {
    std::mutex mutex;
    std::shared_ptr<DeviceLog> log;
    std::thread::id mainThread;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

// Parameter values are spliced into an object as JSON text, so a plain text needs its quotes and
// escapes added first.
std::string Quoted(std::string_view text) { return Kivo::Sdk::DumpJson(Kivo::Sdk::Json(std::string(text))); }

}  // namespace

// Formats 16 random bytes as lower-case hex, with hyphens before bytes 4, 6, 8 and 10 to give
// groups of 8-4-4-4-12 digits.
EventId EventId::New() {
    std::array<uint8_t, 16> bytes{};
    FillSecureRandom(bytes);
    std::string hex;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
        uint8_t byte = bytes[i];
        // The masks keep the random low bits: A7 becomes 47 here, and FF at byte 8 becomes BF.
        if (i == 6) byte = static_cast<uint8_t>((byte & 0x0F) | 0x40);  // version 4
        if (i == 8) byte = static_cast<uint8_t>((byte & 0x3F) | 0x80);  // variant 1
        hex += fmt::format("{:02x}", byte);
    }
    return {hex};
}

// Call it on the main thread, since the calling thread is the one recorded as main.
void AnalyticsEventTracker::Attach(std::shared_ptr<DeviceLog> log) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.log = std::move(log);
    sink.mainThread = std::this_thread::get_id();
}

// The thread id stays, so later events are still routed by it and raised; they just reach no
// device log.
void AnalyticsEventTracker::Detach() {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.log.reset();
}

EventId AnalyticsEventTracker::TrackEvent(AnalyticsEvent event) {
    // Taken before the event is moved into the posted closure, so the caller gets the id even when
    // delivery happens later.
    EventId id = event.Id;
    Sink& sink = TheSink();
    std::thread::id main;
    {
        std::lock_guard lock(sink.mutex);
        main = sink.mainThread;
    }
    // Without a world there is no queue to post to, so the event is delivered on the calling
    // thread, whichever that is.
    if (std::this_thread::get_id() == main || !World::Exists()) {
        HandOver(event);
    } else {
        World::Current().Post([event = std::move(event)] { HandOver(event); });
    }
    return id;
}

void AnalyticsEventTracker::HandOver(const AnalyticsEvent& event) {
    // The copied pointer keeps the log alive if a detach comes in between, and releasing the lock
    // first lets a listener track another event without deadlocking.
    std::shared_ptr<DeviceLog> log;
    {
        std::lock_guard lock(TheSink().mutex);
        log = TheSink().log;
    }
    if (log) {
        std::string parameters = "{";
        // Values go in unquoted and must already be JSON: level with 3 gives {"level":3}. A length
        // above 1 means an entry follows the brace, so a comma is due.
        for (const auto& [key, value] : event.ExtraParameters)
            parameters += (parameters.size() > 1 ? "," : "") + Quoted(key) + ":" + value;
        parameters += "}";
        log->Append("track", {{"id", event.Id.Id},
                              {"category", event.EventCategory},
                              {"name", event.EventName},
                              {"parameters", parameters}});
    }
    Log::Info("[SDK] {} {}", event.EventCategory, event.EventName);
    EventTracked.Raise(event);
}

namespace {

EventId Track(std::string category, std::string name, Analytics::Parameters parameters = {}) {
    return AnalyticsEventTracker::TrackEvent(
        AnalyticsEvent(std::move(category), std::move(name), std::move(parameters)));
}

std::string Text(std::string_view text) { return Quoted(text); }

}  // namespace

EventId Analytics::CustomEvent(std::string eventName, Parameters parameters) {
    return Track("custom", std::move(eventName), std::move(parameters));
}

EventId Analytics::LevelStarted(int levelId) {
    // Remembered for the completion event, which takes no level of its own and reports 0 if none
    // was started.
    _currentLevelId = levelId;
    return Track("level", "level_started", {{"level", std::to_string(levelId)}});
}

EventId Analytics::LevelCompleted() {
    return Track("level", "level_completed", {{"level", std::to_string(_currentLevelId)}});
}

EventId Analytics::Checkpoint(std::string checkpointId) { return Track("checkpoint", std::move(checkpointId)); }

EventId Analytics::MissionStarted(std::string missionId) {
    return Track("mission", "mission_started", {{"mission", Text(missionId)}});
}

EventId Analytics::MissionCompleted(std::string missionId, std::string reward) {
    return Track("mission", "mission_completed", {{"mission", Text(missionId)}, {"reward", Text(reward)}});
}

EventId Analytics::MissionFailed(std::string missionId) {
    return Track("mission", "mission_failed", {{"mission", Text(missionId)}});
}

EventId Analytics::RewardedAdSuggested(std::string placementName) {
    return Track("ads", "rewarded_suggested", {{"placement", Text(placementName)}});
}

EventId Analytics::MainMenuLoaded() { return Track("game", "main_menu_loaded"); }

EventId Analytics::GameplayStarted() { return Track("game", "gameplay_started"); }

EventId Analytics::IAPSuggested(std::string popupName, std::string productId) {
    return Track("iap", "iap_suggested", {{"popup", Text(popupName)}, {"product", Text(productId)}});
}

// Sends a subset of the record; the revenue stays a JSON number while the other values are quoted
// texts.
EventId Analytics::AdRevenue(const AdRevenueData& revenue) {
    return Track("ads", "ad_revenue",
                 {{"ad_platform", Text(revenue.AdPlatform)},
                  {"currency", Text(revenue.Currency)},
                  {"revenue", Kivo::Sdk::DumpJson(Kivo::Sdk::Json(revenue.Revenue))},
                  {"precision", Text(revenue.Precision)},
                  {"network_name", Text(revenue.NetworkName)},
                  {"ad_type", Text(revenue.AdType)},
                  {"ad_placement_name", Text(revenue.AdPlacamentName)},
                  {"ad_unit_id", Text(revenue.AdUnitId)}});
}

}  // namespace KivoGames::KivoPlumo

/*
 * Schedules local notifications while the game is in the background and registers the device for
 * push messages. Losing focus walks the authored list: each entry's condition decides whether it
 * applies and works out its delay, then the platform object passes it to the notification service.
 * Gaining focus cancels what was scheduled. The push half is separate and shares only the data
 * folder with it. Both components keep a single instance, claimed in Awake and released in the
 * destructor.
 */
#include "liveops/notifications/notifications_manager.h"

#include <chrono>

#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "liveops/shop/iap_bundle.h"
#include "platform/log.h"
#include "platform/services/local_notification_service.h"
#include "platform/services/push_messaging_client.h"

namespace LocalNotifications {

namespace {

// Scheduling and channel registration both use this id, so the two must stay the same.
constexpr const char* ChannelId = "default_channel";

std::filesystem::path DataFolder() { return SaveLoadManager::SaveFolder().parent_path(); }

}  // namespace

namespace Conditions {

// Fills `_fireTimeInHours` as a side effect, so `FireTimeInHours` is meaningful only after this
// has returned true; the early exits leave the previous value in place.
bool TimerPriceEndedCondition::IsAvailable() {
    if (!timerPriceBundle || timerPriceBundle->Purchasable().Succeeded()) return false;
    // A null price fails this cast too, so it needs no check of its own.
    if (!dynamic_cast<const IAPSystem::Purchase::TimerPrice*>(timerPriceBundle->Price())) return false;
    if (!SaveLoadManager::Exists()) return false;
    const TimerPriceSaveData* timer = SaveLoadManager::Instance().shopSave.GetTimerPriceSave(timerPriceBundle->guid);
    if (!timer) return false;
    const auto left = timer->timer.ToUtcTime() - Time::UtcNow();
    if (left <= decltype(left)::zero()) return false;
    using namespace std::chrono;
    // Whole days are dropped; the minutes round up to the next hour and the seconds are ignored.
    const auto hoursPart = duration_cast<hours>(left).count() % 24;
    const auto minutesPart = duration_cast<minutes>(left).count() % 60;
    // 50 h 20 min left gives 50 % 24 = 2, plus 1 for the minutes, so 3; 23 h 40 min gives 24. The
    // result lies between 0 and 24.
    _fireTimeInHours = static_cast<int>(hoursPart) + (minutesPart != 0 ? 1 : 0);
    return true;
}

void TimerPriceEndedCondition::Fields(Archive& archive) { archive("timerPriceBundle", timerPriceBundle); }

}  // namespace Conditions

// The condition is held by a unique_ptr, so entries can be moved but not copied.
NotificationInfo::NotificationInfo() = default;
NotificationInfo::NotificationInfo(NotificationInfo&&) noexcept = default;
NotificationInfo& NotificationInfo::operator=(NotificationInfo&&) noexcept = default;
NotificationInfo::~NotificationInfo() = default;

void NotificationInfo::Fields(Archive& archive) {
    archive("titleLstr", titleLstr);
    archive("bodyLstr", bodyLstr);
    archive("condition", condition);
}

NotificationsSettings* NotificationsSettings::Find() { return Resources::Load<NotificationsSettings>(Path); }

void NotificationsSettings::Fields(Archive& archive) {
    archive("useDebugTime", useDebugTime);
    archive("notifications", notifications);
}

void AndroidNotifications::SendNotification(const NotificationInfo& info, bool useDebugTime) {
    const int hours = info.FireTimeInHours();
    // The delay is passed in minutes: 24 hours become 1440, or just 24 with the debug time.
    _service->Schedule(ChannelId, info.Title(), info.Body(), useDebugTime ? hours : hours * 60);
}

Routine AndroidNotifications::RequestAuthorization() {
    // The service answers on a later frame, as the phone's permission dialog would.
    co_await Wait::NextFrame();
    if (!_service->RequestPermission()) Log::Warning("Notifications are not permitted");
    // The group goes first because the channel below refers to it by name.
    _service->RegisterChannelGroup("Main", "Main notifications");
    _service->RegisterChannel({.id = ChannelId,
                               .name = "Default Channel",
                               .description = "Generic notifications",
                               .group = "Main",
                               .importance = 3});
}

void AndroidNotifications::CancelAllNotifications() { _service->CancelAll(); }

NotificationsManager::~NotificationsManager() {
    if (_instance == this) _instance = nullptr;
}

void NotificationsManager::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    // A platform set through `SetPlatform` before Awake is kept; the default is built only when
    // there is none.
    if (!_platform)
        _platform = std::make_unique<AndroidNotifications>(
            std::make_shared<LocalNotificationService>(DataFolder(), GameDesign::Debug().denyNotifications));
    _platform->CancelAllNotifications();
    World::Current().OnFocusChanged.Add(this, &NotificationsManager::OnApplicationFocus);
}

void NotificationsManager::Start() { StartRoutine(_platform->RequestAuthorization()); }

void NotificationsManager::OnDestroy() {
    // The instance pointer is cleared only in the destructor, so it still identifies the one copy
    // that subscribed; a duplicate has no handler to remove.
    if (_instance == this) World::Current().OnFocusChanged.Remove(this, &NotificationsManager::OnApplicationFocus);
}

// Without a list nothing is scheduled, yet regaining focus still cancels.
void NotificationsManager::OnApplicationFocus(bool focused) {
    if (focused) {
        _platform->CancelAllNotifications();
        return;
    }
    if (!notifications) return;
    // `IsAvailable` has to run before `SendNotification`, which reads the hours that the check may
    // just have computed.
    for (NotificationInfo& info : *notifications)
        if (info.IsAvailable()) _platform->SendNotification(info, useDebugTime);
}

}  // namespace LocalNotifications

PushNotifications::~PushNotifications() {
    if (_instance == this) _instance = nullptr;
}

// Built on first use and then shared, so the debug setting for failed registration is read only
// once.
std::shared_ptr<PushMessagingClient> PushNotifications::Client() {
    if (!_client)
        _client = std::make_shared<PushMessagingClient>(LocalNotifications::DataFolder(),
                                                        GameDesign::Debug().failPushRegistration);
    return _client;
}

void PushNotifications::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
}

void PushNotifications::Start() {
    // A duplicate that lost in Awake must not register a second pair of handlers.
    if (_instance != this) return;
    const bool registered = Client()->Register([this](const std::string& token) { OnTokenReceived(token); },
                                               [this](const std::string& sender) { OnMessageReceived(sender); });
    if (!registered) Log::Warning("Push registration failed");
}

void PushNotifications::OnTokenReceived(const std::string&) {
    // The token is the device's secret: it is neither logged nor kept.
    Log::Info("Received a push registration token");
}

void PushNotifications::OnMessageReceived(const std::string& sender) {
    Log::Info("Received a new message from: {}", sender);
}

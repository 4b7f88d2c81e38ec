#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

class LocalNotificationService;
class PushMessagingClient;

namespace IAPSystem {
class IAPBundle;
}

namespace LocalNotifications {

namespace Conditions {

/// When an authored notification may be scheduled, and how many hours ahead.
class NotificationCondition : public Serializable {
public:
    virtual ~NotificationCondition() = default;
    virtual bool IsAvailable() = 0;
    virtual int FireTimeInHours() const = 0;
};

/// Always, a fixed number of hours ahead.
class AlwaysCondition final : public NotificationCondition {
public:
    int fireTimeInHours = 24;
    bool IsAvailable() override { return true; }
    int FireTimeInHours() const override { return fireTimeInHours; }
    void Fields(Archive& archive) override { archive("fireTimeInHours", fireTimeInHours); }
};

/// While a free bundle's timer runs: as it ends, its remaining hours (days dropped) with the minutes rounded up.
class TimerPriceEndedCondition final : public NotificationCondition {
public:
    IAPSystem::IAPBundle* timerPriceBundle = nullptr;
    bool IsAvailable() override;
    int FireTimeInHours() const override { return _fireTimeInHours; }
    void Fields(Archive& archive) override;

private:
    int _fireTimeInHours = 0;
};

}  // namespace Conditions

/// One authored notification: its texts and when it may fire.
struct NotificationInfo {
    LocalizedString titleLstr;
    LocalizedString bodyLstr;
    std::unique_ptr<Conditions::NotificationCondition> condition;

    NotificationInfo();
    NotificationInfo(NotificationInfo&&) noexcept;
    NotificationInfo& operator=(NotificationInfo&&) noexcept;
    ~NotificationInfo();

    std::string Title() const { return titleLstr.GetText(); }
    std::string Body() const { return bodyLstr.GetText(); }
    bool IsAvailable() const { return condition && condition->IsAvailable(); }
    int FireTimeInHours() const { return condition ? condition->FireTimeInHours() : 0; }
    void Fields(Archive& archive);
};

/// The notifications the game may schedule, in order, authored in "ScriptableData/Design/NotificationsSettings".
class NotificationsSettings final : public Asset {
public:
    static constexpr const char* Path = "ScriptableData/Design/NotificationsSettings";
    bool useDebugTime = false;
    std::vector<NotificationInfo> notifications;
    static NotificationsSettings* Find();
    void Fields(Archive& archive) override;
};

/// How the game reaches the phone's local notifications.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;
    virtual void SendNotification(const NotificationInfo& info, bool useDebugTime) = 0;
    virtual Routine RequestAuthorization() = 0;
    virtual void CancelAllNotifications() = 0;
};

/// The phone's platform: the channel group "Main" with the channel "default_channel", registered whatever the
/// permission; delays in hours, or minutes with the debug time.
class AndroidNotifications final : public INotificationPlatform {
public:
    explicit AndroidNotifications(std::shared_ptr<LocalNotificationService> service) : _service(std::move(service)) {}
    void SendNotification(const NotificationInfo& info, bool useDebugTime) override;
    Routine RequestAuthorization() override;
    void CancelAllNotifications() override;

private:
    std::shared_ptr<LocalNotificationService> _service;
};

/// Schedules the available notifications when the window loses focus and cancels them all when it regains it, so
/// each stay in the background schedules afresh and none is scheduled twice. Creating it cancels what an earlier
/// run left. A scene singleton.
class NotificationsManager : public Component {
public:
    bool useDebugTime = false;
    std::vector<NotificationInfo>* notifications = nullptr;

    ~NotificationsManager() override;
    static NotificationsManager* Instance() { return _instance; }
    /// Stands in for the phone; the default records to the device log beside the saves.
    void SetPlatform(std::unique_ptr<INotificationPlatform> platform) { _platform = std::move(platform); }
    void OnApplicationFocus(bool focused);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline NotificationsManager* _instance = nullptr;
    std::unique_ptr<INotificationPlatform> _platform;
};

}  // namespace LocalNotifications

/// Registers the device for push messages. It logs that a registration token arrived, never the token, and who sent
/// each message. A persistent singleton: a second copy destroys its own object and adds no handlers.
class PushNotifications : public Component {
public:
    ~PushNotifications() override;
    static PushNotifications* Instance() { return _instance; }
    /// The push client; the default stands in for the phone and records to the device log beside the saves.
    static std::shared_ptr<PushMessagingClient> Client();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
    static inline PushNotifications* _instance = nullptr;
    static inline std::shared_ptr<PushMessagingClient> _client;
};

/*
 * Puts the notifications manager and the push component on one object; the manager gets the
 * address of the settings' list, not a copy, so the settings must outlive it.
 */
#include "liveops/notifications/notifications_view.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "liveops/notifications/notifications_manager.h"

void BuildDeviceServices(Scene& scene) {
    Object& root = scene.CreateObject("Device Services");
    auto& notifications = root.Add<LocalNotifications::NotificationsManager>();
    if (LocalNotifications::NotificationsSettings* settings = LocalNotifications::NotificationsSettings::Find()) {
        notifications.useDebugTime = settings->useDebugTime;
        notifications.notifications = &settings->notifications;
    }
    root.Add<PushNotifications>();
}

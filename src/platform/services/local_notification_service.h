#pragma once

#include <filesystem>
#include <string>

#include "platform/device_log/device_log.h"

/// Stands in for the phone's local notification service: it records every request to
/// "<data dir>/device/notifications.jsonl" (permission, channels, scheduled and cancelled notifications), and keeps
/// the count of notifications still scheduled. Made to refuse permission, it records the refusal and schedules
/// nothing.
class LocalNotificationService {
public:
    explicit LocalNotificationService(const std::filesystem::path& dataFolder, bool denyPermission = false);

    /// Asks the player; false when refused.
    bool RequestPermission();
    void RegisterChannelGroup(const std::string& id, const std::string& name);
    struct Channel {
        std::string id, name, description, group;
        int importance = 3;
    };
    void RegisterChannel(const Channel& channel);
    /// Schedules a notification `minutesAhead` from now; false (and nothing scheduled) without permission.
    bool Schedule(const std::string& channel, const std::string& title, const std::string& body, int minutesAhead);
    void CancelAll();
    int Scheduled() const { return _scheduled; }

private:
    DeviceLog _log;
    bool _deny;
    bool _permitted = false;
    int _scheduled = 0;
};

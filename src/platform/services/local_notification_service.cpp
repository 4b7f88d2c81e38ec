/*
 * Keeps a permission flag and a count of scheduled notifications, and writes one log record for
 * each request. RequestPermission must come before Schedule, because the flag starts false and
 * Schedule refuses while it is. Nothing is shown or timed here.
 */
#include "platform/services/local_notification_service.h"

LocalNotificationService::LocalNotificationService(const std::filesystem::path& dataFolder, bool denyPermission)
    : _log(dataFolder, "notifications"), _deny(denyPermission) {}

bool LocalNotificationService::RequestPermission() {
    _permitted = !_deny;
    _log.Append("requestPermission", {{"granted", _permitted}});
    return _permitted;
}

void LocalNotificationService::RegisterChannelGroup(const std::string& id, const std::string& name) {
    _log.Append("registerChannelGroup", {{"id", id}, {"name", name}});
}

void LocalNotificationService::RegisterChannel(const Channel& channel) {
    _log.Append("registerChannel", {{"id", channel.id},
                                    {"name", channel.name},
                                    {"description", channel.description},
                                    {"group", channel.group},
                                    {"importance", std::int64_t{channel.importance}}});
}

bool LocalNotificationService::Schedule(const std::string& channel, const std::string& title, const std::string& body,
                                        int minutesAhead) {
    // The refusal gets its own record, and the count stays as it was.
    if (!_permitted) {
        _log.Append("scheduleRefused", {{"title", title}});
        return false;
    }
    // Counts accepted requests: two of them make Scheduled() return 2. The passing of minutesAhead
    // doesn't lower it; CancelAll sets it back to 0.
    ++_scheduled;
    _log.Append("schedule", {{"channel", channel},
                             {"title", title},
                             {"body", body},
                             {"minutesAhead", std::int64_t{minutesAhead}},
                             {"smallIcon", std::string("icon_0")}});
    return true;
}

void LocalNotificationService::CancelAll() {
    _scheduled = 0;
    _log.Append("cancelAll");
}

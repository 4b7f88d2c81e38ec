/*
 * Holds a single device log, which `Initialize` creates, `Critical` appends to and `Reset`
 * destroys.
 */
#include "core/services/error_analytics.h"

#include <memory>

#include "platform/device_log/device_log.h"

namespace ErrorAnalytics {
namespace {

std::unique_ptr<DeviceLog>& Service() {
    // Built on first use, so callers do not depend on the order in which source files initialise
    // their statics.
    static std::unique_ptr<DeviceLog> service;
    return service;
}

}  // namespace

void Initialize(const std::filesystem::path& dataFolder) {
    if (!Service()) Service() = std::make_unique<DeviceLog>(dataFolder, "error-analytics");
}

bool IsInitialized() { return Service() != nullptr; }

void Critical(std::string_view message) {
    if (Service())
        Service()->Append("errorEvent", {{"severity", std::string("critical")}, {"message", std::string(message)}});
}

// With the log gone, the next `Initialize` may name another folder.
void Reset() { Service().reset(); }

}  // namespace ErrorAnalytics

/*
 * Sends one message to both the error log and the analytics service.
 */
#include "core/saves/save_errors.h"

#include "core/services/error_analytics.h"
#include "platform/log.h"

namespace SaveErrors {

void Report(std::string_view message) {
    Log::Error("{}", message);
    ErrorAnalytics::Critical(message);
}

}  // namespace SaveErrors

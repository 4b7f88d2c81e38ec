#pragma once

#include <filesystem>
#include <string_view>

/// Stand-in for the second analytics service, the one that receives only critical errors (faults of the save store).
/// Each event is one line of "<data dir>/device/error-analytics.jsonl":
/// {"request":"errorEvent","severity":"critical","message":"..."}. Until `Initialize` names the data folder, events
/// reach only the log. Main thread only.
namespace ErrorAnalytics {

/// Idempotent: a second call keeps the first folder.
void Initialize(const std::filesystem::path& dataFolder);
bool IsInitialized();
void Critical(std::string_view message);
/// Forgets the folder (tests).
void Reset();

}  // namespace ErrorAnalytics

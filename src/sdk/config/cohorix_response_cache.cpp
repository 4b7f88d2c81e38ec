/*
 * Stores one answer as JSON text at a fixed path and reads it back. Save and Load each split the
 * work into a text step and a file step with separate handlers, so the log tells a format fault
 * from a file fault. A caller of Load sees either a complete value or none.
 */
#include "sdk/config/cohorix_response_cache.h"

#include <mutex>

#include "platform/files/files.h"
#include "sdk/core/application_info.h"
#include "sdk/core/sdk_json.h"

namespace Kivo::Sdk::Cohorix {
namespace {

// A function-local static is built once, on first use and thread-safely, so all cache objects
// share this mutex.
std::mutex& FileLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

CohorixResponseCache::CohorixResponseCache(std::shared_ptr<Logging::ILogger> logger) : _logger(std::move(logger)) {}

std::filesystem::path CohorixResponseCache::CacheFilePath() {
    return Foundation::TargetDirectory::Persistent.ToPath("cohorix", "remote-config-cache.json");
}

void CohorixResponseCache::Save(const CohorixResponseData& data) {
    std::lock_guard lock(FileLock());
    std::string text;
    try {
        // Serializing comes before any file access, so a failure here leaves the previous cache
        // file untouched.
        text = data.ToJson();
    } catch (const std::exception& error) {
        _logger->LogError("Failed to serialize CohorixConfig. " + Logging::ClassName(std::current_exception()) + " " +
                          error.what());
        return;
    }
    try {
        const auto path = CacheFilePath();
        Files::CreateFolders(path.parent_path());
        Files::Write(path, text);
    } catch (const std::exception& error) {
        _logger->LogError(std::string("Failed to save CohorixConfig to cache. ") + error.what());
    }
}

std::optional<CohorixResponseData> CohorixResponseCache::Load() {
    const auto path = CacheFilePath();
    std::error_code missing;
    // The error_code overload doesn't throw; a failed check counts as a missing file. Leaving here
    // keeps a first start, which has no cache yet, from logging an error.
    if (!std::filesystem::exists(path, missing)) return std::nullopt;
    std::lock_guard lock(FileLock());
    std::string text;
    try {
        text = Files::Read(path);
    } catch (const std::exception& error) {
        _logger->LogError(std::string("Failed to read CohorixConfig  cache. ") + error.what());
        return std::nullopt;
    }
    try {
        return CohorixResponseData::FromJson(text);
    } catch (const std::exception& error) {
        _logger->LogError("Failed to deserialize CohorixConfig cache. " + Logging::ClassName(std::current_exception()) +
                          " " + error.what());
        return std::nullopt;
    }
}

}  // namespace Kivo::Sdk::Cohorix

/*
 * Keeps the last configuration answer current. Initialize seeds it from the cache or the shipped
 * file and stores the token, so it belongs before the first fetch. FetchConfig sends the hash of
 * that answer with the request, then has ProcessConfigResponse merge the reply and store it in
 * memory and in the cache.
 */
#include "sdk/config/cohorix_client.h"

#include "engine/tasks/tasks.h"
#include "platform/files/files.h"
#include "sdk/core/application_info.h"

namespace Kivo::Sdk::Cohorix {

CohorixClient::CohorixClient(std::shared_ptr<LiveOpsClient> liveOpsClient, std::shared_ptr<ICohorixResponseCache> cache,
                             std::shared_ptr<Logging::ILogger> logger, std::optional<std::string> environmentName)
    : _liveOpsClient(std::move(liveOpsClient)),
      _cache(std::move(cache)),
      _logger(std::move(logger)),
      _environmentName(std::move(environmentName)) {}

std::optional<CohorixResponseData> CohorixClient::Initialize(std::string kivoLabToken) {
    _kivoLabToken = std::move(kivoLabToken);
    auto data = _cache->Load();
    if (!data) data = LoadDefaultResponseData();
    // Locked only after the loading is done, so readers of the last answer do not wait for file
    // access.
    std::lock_guard lock(_lastMutex);
    _lastCohorixConfig = data;
    return data;
}

std::optional<CohorixResponseData> CohorixClient::LoadDefaultResponseData() {
    const auto path = Foundation::TargetDirectory::StreamingAssets.ToPath(PathToDefaultConfig);
    // With an error code, exists does not throw: a path that cannot be queried counts as missing
    // and gives none.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return std::nullopt;
    return CohorixResponseData::FromJson(Files::Read(path));
}

std::optional<CohorixResponseData> CohorixClient::LastConfig() const {
    std::lock_guard lock(_lastMutex);
    return _lastCohorixConfig;
}

Task<std::optional<CohorixResponseData>> CohorixClient::FetchConfig(std::string userId, Parameters attributes) {
    const auto self = shared_from_this();
    PostConfigRequestBody body = PostConfigRequestBody::Make();
    body.UserId = std::move(userId);
    body.TokenId = _kivoLabToken;
    if (const auto last = LastConfig()) body.ConfigHash = last->ConfigHash;
    body.DebugParameter = Debug;
    body.Attributes = std::move(attributes);
    body.EnvironmentName = _environmentName;
    // An error thrown here ends the fetch before anything is stored, so the last answer and the
    // cache stay as they were.
    const LiveOpsConfigResponse response = co_await _liveOpsClient->GetConfig(std::move(body));
    _logger->LogTrace("Remote config received from server");
    co_return co_await Tasks::Run([self, response] { return self->ProcessConfigResponse(response); });
}

std::optional<CohorixResponseData> CohorixClient::ProcessConfigResponse(const LiveOpsConfigResponse& response) {
    if (Foundation::ApplicationInfo::IsEditor && response.Warnings && !response.Warnings->empty()) {
        std::string joined;
        for (const auto& warning : *response.Warnings) joined += (joined.empty() ? "" : "\n") + warning;
        _logger->LogWarning("Received the following warnings from Kivo Lab:\n" + joined);
    }
    // No configuration in the reply means keeping the last one; neither memory nor cache is
    // written.
    if (!response.Configuration) return LastConfig();
    CohorixResponseData data = *response.Configuration;
    // Only the parameters are carried over. If the last answer had hash h1 and three parameters, a
    // reply with hash h2 and none becomes h2 with those three.
    if (!data.Config || data.Config->empty()) {
        const auto last = LastConfig();
        data.Config = last ? last->Config : std::nullopt;
    }
    {
        // The block frees the lock before the cache is written. LastConfig takes the same
        // non-recursive mutex, so it must not be called in here.
        std::lock_guard lock(_lastMutex);
        _lastCohorixConfig = data;
    }
    _cache->Save(data);
    return data;
}

}  // namespace Kivo::Sdk::Cohorix

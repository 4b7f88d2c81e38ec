#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/tasks/task.h"
#include "sdk/config/cohorix_data.h"
#include "sdk/core/logging.h"

/// The one request to the publisher's live-ops service: the A/B configuration of a user. `GetConfig` runs on the
/// main thread; the transfer and the parsing of the answer run on worker threads. It fails only with
/// `LiveOpsRequestException`, and every request, whatever its outcome, is reported to `RequestCompleted`.
namespace Kivo::Sdk::Cohorix {

struct LiveOpsClientConfig {
    /// Scheme and host of the service (the `liveOpsUrl` setting); empty sends nothing.
    std::string LiveOpsHost;
    std::string ConfigRequestPath = "/api/v2/config";
    std::chrono::milliseconds SingleRequestTimeout = std::chrono::seconds(2);
    int RequestRetryCount = 2;
};

/// What a device tells the service, serialised with its members in this order.
struct PostConfigRequestBody {
    std::string UserAgent;
    std::string AppVersion;
    std::optional<std::string> SdkVersion;
    std::string TokenId;
    std::optional<DebugOptions> DebugParameter;
    std::optional<std::string> ConfigHash;
    std::string UserId;
    Parameters Attributes;
    std::optional<std::string> EnvironmentName;

    /// With the application's user agent, version and SDK version filled in.
    static PostConfigRequestBody Make();
};

struct LiveOpsConfigResponse {
    std::optional<std::vector<std::string>> Warnings;
    std::optional<CohorixResponseData> Configuration;
};

/// Made as a shared object, which a request keeps alive until it has ended.
class LiveOpsClient : public std::enable_shared_from_this<LiveOpsClient> {
public:
    LiveOpsClient(LiveOpsClientConfig config, std::shared_ptr<Logging::ILogger> logger)
        : _config(std::move(config)), _logger(std::move(logger)) {}

    bool HasHost() const { return !_config.LiveOpsHost.empty(); }

    Task<LiveOpsConfigResponse> GetConfig(PostConfigRequestBody payload);

    Event<const CompletedRequestInfo&> RequestCompleted;

private:
    void TrackRequestCompleted(const std::string& userId, std::chrono::milliseconds duration,
                               std::optional<std::string> error);

    LiveOpsClientConfig _config;
    std::shared_ptr<Logging::ILogger> _logger;
};

}  // namespace Kivo::Sdk::Cohorix

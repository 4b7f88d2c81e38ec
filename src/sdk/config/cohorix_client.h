#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/config/cohorix_response_cache.h"
#include "sdk/config/live_ops_client.h"

/// Builds the A/B request, runs it, turns the answer into response data, fills in the parameters of the last answer
/// when the service sends none, and caches the result before handing it back. Its one state between fetches is the
/// last response data, handed between the worker and the main thread under a lock. Made as a shared object, which
/// a fetch keeps alive until it has ended, on the worker as well.
namespace Kivo::Sdk::Cohorix {

class CohorixClient : public std::enable_shared_from_this<CohorixClient> {
public:
    static constexpr const char* PathToDefaultConfig = "Cohorix/default-response-data.json";

    CohorixClient(std::shared_ptr<LiveOpsClient> liveOpsClient, std::shared_ptr<ICohorixResponseCache> cache,
                  std::shared_ptr<Logging::ILogger> logger, std::optional<std::string> environmentName);

    /// The cached answer, else the shipped default one; the token goes with every later request. A default file
    /// that is not an answer is an error.
    std::optional<CohorixResponseData> Initialize(std::string kivoLabToken);
    std::optional<CohorixResponseData> LoadDefaultResponseData();

    /// The live-ops client's errors pass through.
    Task<std::optional<CohorixResponseData>> FetchConfig(std::string userId, Parameters attributes);

    std::optional<CohorixResponseData> LastConfig() const;
    DebugOptions Debug;

private:
    std::optional<CohorixResponseData> ProcessConfigResponse(const LiveOpsConfigResponse& response);

    std::shared_ptr<LiveOpsClient> _liveOpsClient;
    std::shared_ptr<ICohorixResponseCache> _cache;
    std::shared_ptr<Logging::ILogger> _logger;
    std::optional<std::string> _environmentName;
    std::string _kivoLabToken;
    mutable std::mutex _lastMutex;
    std::optional<CohorixResponseData> _lastCohorixConfig;
};

}  // namespace Kivo::Sdk::Cohorix

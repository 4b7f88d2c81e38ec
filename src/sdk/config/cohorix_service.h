#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/tasks/task.h"
#include "sdk/config/cohorix_client.h"

/// The SDK's one access point to the live-ops service: the A/B configuration that applies to this player and their
/// segmentation. It starts from the cached or shipped answer, fetches a fresh one when asked, sends user attributes
/// along, and raises its events only when a value really changed. Fetches never fail towards the caller: network
/// faults are warnings, other faults errors, and the values stay as they were. Main thread only.
namespace Kivo::Sdk::Cohorix {

struct CohorixEnvironment {
    std::string Name;
};

/// The active live-ops environment, read from the shipped "Kivo/liveops_active_environment" resource.
class ResourcesEnvironmentProvider {
public:
    explicit ResourcesEnvironmentProvider(std::shared_ptr<Logging::ILogger> logger);
    void Initialize();
    const std::optional<std::string>& ActiveEnvironment() const { return _activeEnvironment; }

private:
    std::shared_ptr<Logging::ILogger> _logger;
    std::optional<std::string> _activeEnvironment;
};

class CohorixService {
public:
    /// The one service; made by the SDK's start-up, absent before.
    static CohorixService* Instance() { return _instance; }

    explicit CohorixService(LiveOpsClientConfig clientConfig);
    ~CohorixService();
    CohorixService(const CohorixService&) = delete;
    CohorixService& operator=(const CohorixService&) = delete;

    Event<> ConfigUpdated;
    Event<> SegmentationInfoUpdated;
    Event<const CompletedRequestInfo&>& RequestCompleted() { return _liveOpsClient->RequestCompleted; }

    const CohorixConfig& Config() const { return _config; }
    const SegmentationInfo& Segmentation() const { return _segmentationInfo; }
    std::optional<CohorixEnvironment> Environment() const;
    const DebugOptions& Debug() const { return _cohorixClient->Debug; }

    /// Applies the cached or default answer before it returns.
    void Initialize(std::string kivoLabToken);
    Task<void> FetchConfig(std::string userId);
    Task<void> PushAttributes(std::string userId, Parameters attributes);

private:
    Task<void> Fetch(std::string userId, Parameters attributes, bool sendPending);
    void UpdateValues(const std::optional<CohorixResponseData>& data);
    void LogFailure(const std::exception_ptr& failure, bool warningsToEngine);

    static inline CohorixService* _instance = nullptr;

    CohorixConfig _config;
    SegmentationInfo _segmentationInfo;
    std::shared_ptr<Logging::ILogger> _logger;
    std::shared_ptr<LiveOpsClient> _liveOpsClient;
    ResourcesEnvironmentProvider _environmentProvider;
    std::shared_ptr<CohorixClient> _cohorixClient;
    Parameters _pendingAttributes;
    bool _firstConfigFetched = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Kivo::Sdk::Cohorix

/*
 * Keeps the current configuration and segmentation, and replaces them when an answer differs.
 * Initialize creates the client and applies its first answer; FetchConfig and PushAttributes then
 * both go through Fetch, which hands each answer to UpdateValues. Attributes pushed before the
 * first completed FetchConfig gather in _pendingAttributes and travel with it. Until Initialize
 * has run there is no client, so Fetch returns at once and Debug must not be called.
 */
#include "sdk/config/cohorix_service.h"

#include <algorithm>

#include "engine/tasks/tasks.h"
#include "platform/files/files.h"
#include "platform/log.h"
#include "sdk/core/application_info.h"
#include "sdk/core/sdk_json.h"

namespace Kivo::Sdk::Cohorix {
namespace {

// Keeps names unique in a list of pairs: setting level to 1 and then to 2 leaves a single level
// pair, in its old position, with the value 2.
void Upsert(Parameters& into, const std::string& key, const JsonText& value) {
    const auto found = std::ranges::find(into, key, &Parameters::value_type::first);
    if (found != into.end())
        found->second = value;
    else
        into.emplace_back(key, value);
}

}  // namespace

ResourcesEnvironmentProvider::ResourcesEnvironmentProvider(std::shared_ptr<Logging::ILogger> logger)
    : _logger(std::move(logger)) {}

// A missing file leaves the environment unset without a log line; an unreadable or malformed one
// is logged and leaves it unset as well.
void ResourcesEnvironmentProvider::Initialize() {
    const auto path = Foundation::TargetDirectory::StreamingAssets.ToPath("Kivo/liveops_active_environment.json");
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return;
    try {
        const Json object = ParseJson(Files::Read(path));
        // The tests run left to right, so the name is indexed only once it is known to exist; a
        // const object must not be indexed with a missing key.
        if (!object.is_object() || !object.contains("name") || !object["name"].is_string())
            throw JsonShapeError("the environment has no \"name\" text");
        _activeEnvironment = object["name"].get<std::string>();
    } catch (...) {
        _logger->LogError("Failed to deserialize environment from resources.", std::current_exception());
    }
}

CohorixService::CohorixService(LiveOpsClientConfig clientConfig)
    : _logger(Logging::LoggerFactory::Create("Kivo.Sdk.Cohorix.CohorixService")),
      _liveOpsClient(std::make_shared<LiveOpsClient>(std::move(clientConfig), _logger)),
      _environmentProvider(_logger) {
    _instance = this;
}

// Running fetches hold their own reference to the _alive flag, so they can still read it after
// this object is gone.
CohorixService::~CohorixService() {
    *_alive = false;
    // Another service may have been constructed since and taken the pointer; that one must stay
    // registered.
    if (_instance == this) _instance = nullptr;
}

std::optional<CohorixEnvironment> CohorixService::Environment() const {
    if (!_environmentProvider.ActiveEnvironment()) return std::nullopt;
    return CohorixEnvironment{*_environmentProvider.ActiveEnvironment()};
}

void CohorixService::Initialize(std::string kivoLabToken) {
    _logger->LogTrace("Starting Cohorix service initialization");
    _environmentProvider.Initialize();
    // The client receives the environment as a constructor argument, so the provider has to be
    // initialized first.
    _cohorixClient = std::make_shared<CohorixClient>(_liveOpsClient, std::make_shared<CohorixResponseCache>(_logger),
                                                     _logger, _environmentProvider.ActiveEnvironment());
    UpdateValues(_cohorixClient->Initialize(std::move(kivoLabToken)));
    _logger->LogTrace("Cohorix service initialized");
}

Task<void> CohorixService::FetchConfig(std::string userId) {
    _logger->LogTrace("Starting fetching Cohorix config");
    // The pending attributes are copied, not moved, so a failed fetch leaves them in place for the
    // next one.
    return Fetch(std::move(userId), _pendingAttributes, true);
}

// Before the first completed FetchConfig this only records the attributes, later values replacing
// earlier ones, and sends nothing. Afterwards they go out at once and are not added to the pending
// list, so a failed push is not repeated by the next fetch.
Task<void> CohorixService::PushAttributes(std::string userId, Parameters attributes) {
    _logger->LogTrace("Starting pushing User Attributes");
    if (!_firstConfigFetched) {
        for (const auto& [key, value] : attributes) Upsert(_pendingAttributes, key, value);
        return Tasks::Completed();
    }
    return Fetch(std::move(userId), std::move(attributes), false);
}

Task<void> CohorixService::Fetch(std::string userId, Parameters attributes, bool sendPending) {
    if (!_cohorixClient) co_return;
    if (!_liveOpsClient->HasHost()) {
        _logger->LogTrace("No live-ops address is set; the configuration is not fetched");
        co_return;
    }
    // An answer that arrives after the service has gone has nobody to update.
    const std::shared_ptr<const bool> alive = _alive;
    try {
        // The attributes are moved into the request below, so this copy is what remains to tell
        // which names were sent.
        const Parameters sent = attributes;
        const std::optional<CohorixResponseData> answer =
            co_await _cohorixClient->FetchConfig(std::move(userId), std::move(attributes));
        // The service may have been destroyed during the wait, so no member may be touched before
        // this check.
        if (!*alive) co_return;
        UpdateValues(answer);
        if (sendPending) {
            // If level was sent and vip was pushed while the request ran, level is removed and vip
            // waits for the next FetchConfig.
            std::erase_if(_pendingAttributes, [&](const auto& pending) {
                return std::ranges::find(sent, pending.first, &Parameters::value_type::first) != sent.end();
            });
            _firstConfigFetched = true;
        }
    } catch (const TaskCancelled&) {
        // Cancellation is not a failure to log; it has to reach whoever awaits the task.
        throw;
    } catch (...) {
        // A failure also resumes after the wait, so the flag is tested again before _logger is
        // used.
        if (*alive) LogFailure(std::current_exception(), !sendPending);
    }
}

// Rethrows the stored exception so that the handlers can sort it by type. warningsToEngine is true
// for pushed attributes: their network faults go to the engine log, while those of FetchConfig go
// to the service's own logger.
void CohorixService::LogFailure(const std::exception_ptr& failure, bool warningsToEngine) {
    try {
        std::rethrow_exception(failure);
    } catch (const LiveOpsRequestException& error) {
        if (error.FailureKind == LiveOpsRequestException::Kind::Network) {
            const std::string line = "Failed to fetch config due to network error: " + error.InnerMessage;
            if (warningsToEngine)
                Log::Warning("{}", line);
            else
                _logger->LogWarning(line);
        } else if (error.FailureKind == LiveOpsRequestException::Kind::Server) {
            _logger->LogError("Failed to fetch config. " + error.InnerMessage + " " + error.what());
        } else {
            _logger->LogError("Config error: " + Logging::ClassName(failure) + " " + error.what() + " " +
                              error.InnerMessage);
        }
    } catch (const std::exception& error) {
        _logger->LogError("Config error: " + Logging::ClassName(failure) + " " + error.what());
    }
}

void CohorixService::UpdateValues(const std::optional<CohorixResponseData>& data) {
    if (!data) return;
    // Only the hash decides: parameters that arrive under an unchanged hash are not stored.
    if (data->ConfigHash != _config.Hash) {
        // An answer without parameters gives an empty list, not the previous one. The new value is
        // in place before the event, so listeners read it through Config().
        _config = CohorixConfig{data->ConfigHash, data->Config.value_or(Parameters{})};
        ConfigUpdated.Raise();
    }
    SegmentationInfo segmentation{data->VariantIds, data->SegmentNames, data->SegmentBitArray,
                                  data->SegmentationEventPredicates};
    if (!(segmentation == _segmentationInfo)) {
        _segmentationInfo = std::move(segmentation);
        SegmentationInfoUpdated.Raise();
    }
}

}  // namespace Kivo::Sdk::Cohorix

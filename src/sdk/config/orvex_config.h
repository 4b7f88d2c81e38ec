#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "sdk/config/cohorix_data.h"
#include "sdk/config/remote_variable_store.h"
#include "sdk/core/analytics.h"
#include "sdk/core/dvr_database.h"

/// The remote-variable layer between the A/B service and the rest of the SDK. It starts the service with the lab
/// token, applies the cached answer at once (so remote values hold before any save is read), fetches the live answer
/// without anyone waiting for it, and turns each change of the service into SDK state: parameters into the store,
/// the hash and segmentation into `SegmentationIdentifiers`, and its own `ConfigUpdated`, which the configuration
/// patches follow. A tracked analytics event matching a segmentation predicate fetches again 5 s after the last such
/// event. Main thread only; lives for the run.
namespace KivoGames::Orvex {

class CohorixConfigRefreshRelay {
public:
    static constexpr float RefreshDelay = 5.f;

    Event<> ConfigRefreshRequested;
    std::vector<Kivo::Sdk::Cohorix::AnalyticsEventPredicate> EventPredicatesForRefresh;

    void Attach();
    void Detach();

private:
    void OnEventTracked(const KivoPlumo::AnalyticsEvent& event);
    Task<void> RefreshLater(CancellationToken token);

    std::unique_ptr<CancellationSource> _refreshCancellation;
    Task<void> _pending;
};

class Config {
public:
    static Task<void> Initialize();
    /// Drops every subscription and value, for a new start (tests, a new run).
    static void Reset();

    static Task<void> UpdateConfiguration();
    static Task<void> SendUserAttributes(Kivo::Sdk::Cohorix::Parameters attributes);
    static void ApplyPendingConfigUpdates();

    static bool Initialized() { return _initialized; }
    static inline Event<> ConfigUpdated;
    static inline Event<> OnInitialized;
    /// Runs `callback` once initialised: at the end of the start-up, or, when that is past, on the next frame (never
    /// inside this call).
    static void WhenInitialized(std::function<void()> callback);
    static inline bool AutomaticallyApplyConfigUpdates = true;

    /// The typed remote variables that the game reads through its accessors.
    static Orvex::DvrDatabase& DvrDatabase() { return TheDvrDatabase(); }

    static IDvrStore& Store();
    static void SetStore(std::shared_ptr<IDvrStore> store);
    static KivoPlumo::SegmentationIdentifiers& SegmentationIdentifiers() { return _segmentationIdentifiers; }
    static const std::optional<std::string>& CohorixId() { return _cohorixId; }
    static const std::vector<std::string>& VariantIds() { return _variantIds; }
    static std::optional<std::string> LastConfigHash();
    static CohorixConfigRefreshRelay& Relay() { return _relay; }

private:
    static void OnConfigUpdated();
    static void OnSegmentationInfoUpdated();
    static void OnRequestCompleted(const Kivo::Sdk::Cohorix::CompletedRequestInfo& info);
    static void Apply();

    static inline bool _initialized = false;
    static inline std::shared_ptr<IDvrStore> _store;
    static inline KivoPlumo::SegmentationIdentifiers _segmentationIdentifiers;
    static inline std::optional<std::string> _cohorixId;
    static inline std::vector<std::string> _variantIds;
    static inline CohorixConfigRefreshRelay _relay;
    static inline int _owner = 0;  // the address that owns the layer's subscriptions
};

}  // namespace KivoGames::Orvex

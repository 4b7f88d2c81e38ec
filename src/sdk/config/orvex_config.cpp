/*
 * Connects the A/B service to the SDK's remote variables, segmentation identifiers and analytics
 * through static state in Config. Initialize subscribes to the service, starts it and awaits a
 * first update; from then on the service's events drive the handlers at the end, which copy its
 * data into the store and the identifiers. The relay watches tracked analytics events and, after a
 * quiet delay, asks Config to fetch again. Reset undoes the subscriptions and values, and has to
 * come before another Initialize.
 */
#include "sdk/config/orvex_config.h"

#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "sdk/config/cohorix_service.h"
#include "sdk/core/identifiers.h"
#include "sdk/core/logging.h"
#include "sdk/core/sdk_json.h"

namespace KivoGames::Orvex {
namespace {

using Kivo::Sdk::Cohorix::CohorixService;

// The static keeps the logger alive, so the returned reference stays valid between calls.
Kivo::Sdk::Logging::ILogger& Logger() {
    static auto logger = Kivo::Sdk::Logging::LoggerFactory::Create("KivoGames.Orvex.Config");
    return *logger;
}

}  // namespace

// The relay's own address is the subscription key, which Detach uses to remove it again.
void CohorixConfigRefreshRelay::Attach() {
    KivoPlumo::AnalyticsEventTracker::EventTracked.Add(this, &CohorixConfigRefreshRelay::OnEventTracked);
}

void CohorixConfigRefreshRelay::Detach() {
    KivoPlumo::AnalyticsEventTracker::EventTracked.RemoveAll(this);
    // The token is cancelled before the source is dropped, so a wait still under way ends without
    // raising a refresh. Clearing ConfigRefreshRequested also removes the listener that Config
    // added in Initialize, which is why Reset does not remove it separately.
    if (_refreshCancellation) _refreshCancellation->Cancel();
    _refreshCancellation.reset();
    _pending = {};
    ConfigRefreshRequested.Clear();
    EventPredicatesForRefresh.clear();
}

void CohorixConfigRefreshRelay::OnEventTracked(const KivoPlumo::AnalyticsEvent& event) {
    const bool matches = std::ranges::any_of(EventPredicatesForRefresh, [&](const auto& predicate) {
        return predicate.Match(event.EventName, event.EventCategory);
    });
    if (!matches) return;
    // Each matching event restarts the wait. With a delay of 5 s, matches at 0 s and 3 s cancel
    // the first wait and raise one refresh at about 8 s. With an empty predicate list nothing
    // matches and a running wait is left alone.
    if (_refreshCancellation) _refreshCancellation->Cancel();
    _refreshCancellation = std::make_unique<CancellationSource>();
    _pending = RefreshLater(_refreshCancellation->Token());
}

Task<void> CohorixConfigRefreshRelay::RefreshLater(CancellationToken token) {
    co_await Tasks::Delay(RefreshDelay, token);
    // A cancelled wait that still resumes here must not raise, or one burst of events would cause
    // several fetches.
    if (token.IsCancellationRequested()) co_return;
    ConfigRefreshRequested.Raise();
}

void Config::WhenInitialized(std::function<void()> callback) {
    if (!callback) return;
    if (!_initialized) {
        // The address of this heap copy is a key of its own, so RemoveAll takes out this callback
        // and no other listener, and a later raise does not run it again.
        auto once = std::make_shared<std::function<void()>>(std::move(callback));
        OnInitialized.Add(once.get(), [once] {
            OnInitialized.RemoveAll(once.get());
            (*once)();
        });
        return;
    }
    // Posting lets the caller finish first. Without a world there is nothing to post to, so the
    // callback then runs right here, inside the call.
    if (World::Exists())
        World::Current().Post(std::move(callback));
    else
        callback();
}

// The default store is made on first use, and again after Reset or after SetStore was given null.
// A replaced store lives on only if someone else shares it, so don't hold this reference across
// either call.
IDvrStore& Config::Store() {
    if (!_store) _store = std::make_shared<RawDvrStore>();
    return *_store;
}

void Config::SetStore(std::shared_ptr<IDvrStore> store) { _store = std::move(store); }

// This is the hash the service holds now. The one in the segmentation identifiers is that of the
// last applied configuration, so the two differ while an update waits to be applied.
std::optional<std::string> Config::LastConfigHash() {
    if (!CohorixService::Instance()) return std::nullopt;
    return CohorixService::Instance()->Config().Hash;
}

Task<void> Config::Initialize() {
    CohorixService* service = CohorixService::Instance();
    if (!service) throw std::logic_error("The A/B service has not been made");
    std::string token;
    KivoPlumo::KivoPlumoManifestConfiguration::TryGetString(token, {"manifest", "token"});
    // The handlers are attached before the service starts, so that changes it announces during its
    // own start are not missed.
    service->ConfigUpdated.Add(&_owner, [] { OnConfigUpdated(); });
    service->SegmentationInfoUpdated.Add(&_owner, [] { OnSegmentationInfoUpdated(); });
    service->RequestCompleted().Add(&_owner, [](const auto& info) { OnRequestCompleted(info); });
    _relay.Attach();
    service->Initialize(std::move(token));
    co_await UpdateConfiguration();
    // Refresh requests are connected only after the first update has ended, so a matching event
    // during start-up causes no second fetch beside it.
    _relay.ConfigRefreshRequested.Add(&_owner,
                                      [] { Log::Guarded("a configuration refresh", [] { UpdateConfiguration(); }); });
    // The flag is set before the event is raised, so a WhenInitialized call made by a listener is
    // posted instead of being added to the event in progress.
    _initialized = true;
    OnInitialized.Raise();
}

void Config::Reset() {
    // The service may already be gone, and its subscriptions with it; the layer's own state is
    // still cleared.
    if (CohorixService* service = CohorixService::Instance()) {
        service->ConfigUpdated.RemoveAll(&_owner);
        service->SegmentationInfoUpdated.RemoveAll(&_owner);
        service->RequestCompleted().RemoveAll(&_owner);
    }
    _relay.Detach();
    ConfigUpdated.Clear();
    OnInitialized.Clear();
    _initialized = false;
    _store.reset();
    _segmentationIdentifiers.PlayerSegmentsId.clear();
    _segmentationIdentifiers.ConfigHash.reset();
    _segmentationIdentifiers.SegmentationNames.clear();
    _segmentationIdentifiers.IdentifiersChanged.Clear();
    _cohorixId.reset();
    _variantIds.clear();
    AutomaticallyApplyConfigUpdates = true;
}

Task<void> Config::UpdateConfiguration() {
    CohorixService* service = CohorixService::Instance();
    if (!service) return Tasks::Completed();
    // The user id is read at each call, so a refresh asks for the user of that moment.
    return service->FetchConfig(KivoPlumo::Identifiers::GetUserId());
}

Task<void> Config::SendUserAttributes(Kivo::Sdk::Cohorix::Parameters attributes) {
    CohorixService* service = CohorixService::Instance();
    if (!service) return Tasks::Completed();
    return service->PushAttributes(KivoPlumo::Identifiers::GetUserId(), std::move(attributes));
}

// For use when automatic applying is off. It raises no ConfigUpdated, since that was already
// raised when the service's configuration changed.
void Config::ApplyPendingConfigUpdates() { Log::Guarded("applying the A/B configuration", Apply); }

void Config::Apply() {
    // Before the SDK has made its A/B service there is nothing to apply.
    if (!CohorixService::Instance()) return;
    const auto& config = CohorixService::Instance()->Config();
    if (config.Parameters.empty()) {
        Logger().LogError("The A/B configuration holds no parameters; the remote variables keep their values");
        return;
    }
    // The store is filled before the hash changes and listeners are told, so they read variables
    // that belong to the new hash. The early returns above leave both the store and the hash as
    // they were.
    Store().Update(config.Parameters);
    _segmentationIdentifiers.ConfigHash = config.Hash;
    _segmentationIdentifiers.IdentifiersChanged.Raise();
}

void Config::OnConfigUpdated() {
    if (AutomaticallyApplyConfigUpdates) {
        // A throw while applying is logged here so that ConfigUpdated is still raised; it is
        // raised with automatic applying off as well.
        try {
            Apply();
        } catch (...) {
            Logger().LogError(std::current_exception());
        }
    }
    ConfigUpdated.Raise();
}

void Config::OnSegmentationInfoUpdated() {
    try {
        const auto& info = CohorixService::Instance()->Segmentation();
        // An absent field becomes an empty one, so nothing of the previous segmentation lingers.
        // Without variants the id is thus the text "[]", and only Reset makes it absent again.
        _variantIds = info.VariantIds.value_or(std::vector<std::string>{});
        _cohorixId = Kivo::Sdk::DumpJson(Kivo::Sdk::Json(_variantIds));
        _segmentationIdentifiers.PlayerSegmentsId = info.SegmentBitArray.value_or("");
        _segmentationIdentifiers.SegmentationNames = info.SegmentNames.value_or(std::vector<std::string>{});
        _relay.EventPredicatesForRefresh =
            info.SegmentationEventPredicates.value_or(std::vector<Kivo::Sdk::Cohorix::AnalyticsEventPredicate>{});
        // Raised last, so listeners see the identifiers, variants and predicates of the same
        // answer.
        _segmentationIdentifiers.IdentifiersChanged.Raise();
    } catch (...) {
        Logger().LogError(std::current_exception());
    }
}

void Config::OnRequestCompleted(const Kivo::Sdk::Cohorix::CompletedRequestInfo& info) {
    // The values are JSON text: strings pass through DumpJson for quotes and escaping, while a
    // duration of 250 ms is plain 250 and a missing error is null.
    KivoPlumo::Analytics::Parameters parameters = {
        {"path", Kivo::Sdk::DumpJson(Kivo::Sdk::Json(info.RequestPath))},
        {"duration_ms", std::to_string(info.Duration.count())},
        {"user_id", Kivo::Sdk::DumpJson(Kivo::Sdk::Json(info.UserId))},
        {"error", info.Error ? Kivo::Sdk::DumpJson(Kivo::Sdk::Json(*info.Error)) : "null"}};
    KivoPlumo::AnalyticsEventTracker::TrackEvent(
        KivoPlumo::AnalyticsEvent("engine", "engine_request", std::move(parameters)));
}

}  // namespace KivoGames::Orvex

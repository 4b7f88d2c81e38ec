/*
 * Passes the mediation layer's start-up and pre-load hooks on to the services in a registry. The
 * monitor copies the registry into its controller when it is made, and its hooks go to the
 * controller method of their format. The three load hooks share `ForEach`, which awaits one
 * service before it calls the next, so a hook's task ends after the last service has finished.
 */
#include "sdk/mediation/pre_initialization_monitor.h"

#include "engine/tasks/tasks.h"

namespace KivoGames::KivoPlumo {

// The list is built on the first call, so a module can register during static initialisation
// whatever the order of the source files. Callers add to it through the returned reference.
std::vector<std::shared_ptr<MediationPreInitializationService>>& MediationPreInitializationService::Subscribers() {
    static std::vector<std::shared_ptr<MediationPreInitializationService>> subscribers;
    return subscribers;
}

}  // namespace KivoGames::KivoPlumo

namespace Kivo::Sdk::Mediation {

void PreInitializationController::BeforeInitialization() {
    for (const auto& service : _services) {
        try {
            service->BeforeInitialization();
        } catch (...) {
            _logger->LogError("Exception while executing BeforeInitialization for service " + service->ServiceName(),
                              std::current_exception());
        }
    }
}

// A coroutine that takes the id and the hook by value, so both live in its frame across the waits.
// `message` is a bare pointer and must outlast them too; the callers pass string literals.
template <class Hook>
Task<void> PreInitializationController::ForEach(std::string adUnitId, Hook hook, const char* message,
                                                CancellationToken) {
    // The loop walks its own copy, which keeps the services alive while one of them is awaited.
    for (const auto services = _services; const auto& service : services) {
        try {
            co_await hook(*service, adUnitId);
        } catch (...) {
            // Reached both when the hook throws at the call and when its task fails later, because
            // the call and the wait sit in the same `try`.
            _logger->LogError(message + service->ServiceName(), std::current_exception());
        }
    }
}

// Not a coroutine itself: it returns the task of `ForEach`, and the lambda chooses which service
// hook runs for this format.
Task<void> PreInitializationController::BeforeInterstitialAdLoad(std::string adUnitId) {
    return ForEach(
        std::move(adUnitId), [](Service& service, const std::string& id) { return service.BeforeInterstitialLoad(id); },
        "Exception while executing preloading Interstitial ad with pre-initialization service ", _lifetime->Token());
}

Task<void> PreInitializationController::BeforeRewardedVideoAdLoad(std::string adUnitId) {
    return ForEach(
        std::move(adUnitId),
        [](Service& service, const std::string& id) { return service.BeforeRewardedVideoLoad(id); },
        "Exception while executing preloading Rewarded Video ad with pre-initialization service ", _lifetime->Token());
}

Task<void> PreInitializationController::BeforeBannerAdLoad(std::string adUnitId) {
    return ForEach(
        std::move(adUnitId), [](Service& service, const std::string& id) { return service.BeforeBannerLoad(id); },
        "Exception while executing preloading Banner ad with pre-initialization service ", _lifetime->Token());
}

PreInitializationAdMonitor::PreInitializationAdMonitor()
    : _controller(KivoGames::KivoPlumo::MediationPreInitializationService::Subscribers(),
                  Logging::LoggerFactory::Create("Kivo.Sdk.Mediation")) {}

// The services' start-up hook is synchronous, so the work is done before the completed task is
// returned.
Task<void> PreInitializationAdMonitor::Initialize(InterstitialSlot) {
    _controller.BeforeInitialization();
    return Tasks::Completed();
}

Task<void> PreInitializationAdMonitor::BeforeAdLoadAsync(InterstitialSlot, std::string adUnitId) {
    return _controller.BeforeInterstitialAdLoad(std::move(adUnitId));
}

Task<void> PreInitializationAdMonitor::BeforeAdLoadAsync(RewardedSlot, std::string adUnitId) {
    return _controller.BeforeRewardedVideoAdLoad(std::move(adUnitId));
}

// The banner style is dropped here, as the services' banner hook takes the unit id alone.
Task<void> PreInitializationAdMonitor::BeforeAdLoadAsync(BannerSlot, std::string adUnitId, Ads::BannerStyle) {
    return _controller.BeforeBannerAdLoad(std::move(adUnitId));
}

}  // namespace Kivo::Sdk::Mediation

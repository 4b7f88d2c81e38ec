/*
 * Asks the header-bidding service for a pre-bid before an ad load and attaches the answer to the
 * network's coming load as a local extra parameter. A manifest lookup gives the slot id, Execute
 * turns the service's callbacks into one awaited result, and Hand passes on the response or the
 * error. Rewarded and interstitial units get one attempt each and need set-up to have succeeded
 * first; banners ask at each load. A missing setting, absent service or timeout leaves the load to
 * go on without a pre-bid.
 */
#include "sdk/mediation/header_bidding_monitor.h"

#include "engine/tasks/tasks.h"
#include "sdk/core/application_info.h"
#include "sdk/core/identifiers.h"
#include "sdk/mediation/pending.h"
#include "sdk/mediation/vendors.h"

namespace Kivo::Sdk::Mediation::HeaderBidding {
namespace {

using AdVendors::AdFormat;
using AdVendors::PreBidRequest;
using Foundation::ApplicationInfo;
using Foundation::TargetRuntimePlatform;

const std::string Name = AdVendors::IHeaderBiddingService::Name;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// What differs between the two full-screen formats, so that one routine serves both.
struct HeaderBiddingAdMonitor::FullScreenTexts {
    const char* androidKey;
    const char* iosKey;
    std::string notFound;
    std::string empty;
    std::string loading;
};

HeaderBiddingAdMonitor::HeaderBiddingAdMonitor()
    : _logger(Logging::LoggerFactory::Create("Kivo.Sdk.Mediation.HeaderBidding.HeaderBiddingAdMonitor")) {}

// Gives nullopt for a platform other than the two or a key absent from the manifest; a key that is
// present but blank comes back as an empty string. Callers log the first as a trace and the second
// as a warning.
std::optional<std::string> HeaderBiddingAdMonitor::Setting(const std::string& android, const std::string& ios) const {
    const std::string* key = ApplicationInfo::Platform == TargetRuntimePlatform::Android ? &android
                             : ApplicationInfo::Platform == TargetRuntimePlatform::IOs   ? &ios
                                                                                         : nullptr;
    std::string value;
    if (!key || !KivoGames::KivoPlumo::KivoPlumoManifestConfiguration::TryGetString(value, {ManifestSection, *key}))
        return std::nullopt;
    return value;
}

Task<void> HeaderBiddingAdMonitor::Initialize() {
    // An attempt that stopped early leaves the flag false, so a later call tries again; after a
    // success the service is not set up twice.
    if (!_initialized) BeforeInitialization();
    return Tasks::Completed();
}

void HeaderBiddingAdMonitor::BeforeInitialization() {
    const std::optional<std::string> appId = Setting("s_android_app_id", "s_ios_app_id");
    if (!appId) {
        _logger->LogTrace("Could not find " + Name + " App ID in manifest. Skipping initialization...");
        return;
    }
    if (appId->empty()) {
        _logger->LogWarning(Name + " App ID is empty. Skipping initialization...");
        return;
    }
    AdVendors::IHeaderBiddingService* service = Vendors::HeaderBidding();
    if (!service) return;
    service->Initialize(*appId);
    // Logging and test mode are for development builds only and follow the service's own
    // Initialize.
    if (ApplicationInfo::IsDevelopmentBuild) {
        service->EnableLogging();
        service->EnableTestMode();
    }
    _initialized = true;
    _logger->LogTrace("Initialized");
}

Task<void> HeaderBiddingAdMonitor::BeforeAdLoadAsync(RewardedSlot, std::string adUnitId) {
    // Static because PreBidFullScreen is a coroutine that holds it by reference and can still be
    // running after this method returns.
    static const FullScreenTexts texts{"s_android_rewarded_video_ad_unit_id", "s_ios_rewarded_video_ad_unit_id",
                                       "Cannot find rewarded video ad unit id in manifest. Skipping load...",
                                       Name + " Rewarded Video Ad Unit ID is empty. Skipping load...",
                                       "Loading rewarded video "};
    return PreBidFullScreen(AdFormat::Rewarded, _rewardedVideoFirstLoadRequested, std::move(adUnitId), texts,
                            _lifetime.Token());
}

Task<void> HeaderBiddingAdMonitor::BeforeAdLoadAsync(InterstitialSlot, std::string adUnitId) {
    static const FullScreenTexts texts{"s_android_interstitial_ad_unit_id", "s_ios_interstitial_ad_unit_id",
                                       "Cannot find interstitial ad unit id in manifest. Skipping load...",
                                       Name + " Interstitial Ad Unit ID is empty. Skipping load...",
                                       "Loading interstitial "};
    return PreBidFullScreen(AdFormat::Interstitial, _interstitialFirstLoadRequested, std::move(adUnitId), texts,
                            _lifetime.Token());
}

Task<void> HeaderBiddingAdMonitor::PreBidFullScreen(AdFormat format, std::set<std::string>& attempted,
                                                    std::string adUnitId, const FullScreenTexts& texts,
                                                    CancellationToken lifetime) {
    // A unit turned away before set-up is not marked, so it keeps its attempt. Marking comes ahead
    // of the wait, so a second load of the unit that starts while the pre-bid is out passes
    // straight through. A missing or empty slot id uses the attempt up as well.
    if (attempted.contains(adUnitId) || !_initialized) co_return;
    // One attempt a unit a run, whatever comes of it.
    attempted.insert(adUnitId);
    const std::optional<std::string> slot = Setting(texts.androidKey, texts.iosKey);
    if (!slot) co_return _logger->LogTrace(texts.notFound);
    if (slot->empty()) co_return _logger->LogWarning(texts.empty);
    _logger->LogTrace(texts.loading + adUnitId + "...");
    const HeaderBiddingAdResponse outcome = co_await Execute(
        {.kind = PreBidRequest::Kind::Video, .width = 320, .height = 480, .slotId = *slot, .mediator = "network"},
        lifetime);
    Hand(format, adUnitId, outcome);
}

Task<void> HeaderBiddingAdMonitor::BeforeAdLoadAsync(BannerSlot, std::string adUnitId, Ads::BannerStyle) {
    return PreBidBanner(std::move(adUnitId), _lifetime.Token());
}

// Keeps no record of units: a banner loaded three times asks for three pre-bids, provided the
// manifest has a slot id.
Task<void> HeaderBiddingAdMonitor::PreBidBanner(std::string adUnitId, CancellationToken lifetime) {
    const std::optional<std::string> slot = Setting("s_android_banner_ad_unit_id", "s_ios_banner_ad_unit_id");
    if (!slot) co_return _logger->LogTrace("Cannot find banner ad unit id in manifest. Skipping load...");
    if (slot->empty()) co_return _logger->LogWarning(Name + " Banner Ad Unit ID is empty. Skipping load...");
    _logger->LogTrace("Loading banner " + adUnitId + "...");
    const HeaderBiddingAdResponse outcome = co_await Execute(
        {.kind = PreBidRequest::Kind::Banner, .width = 320, .height = 50, .slotId = *slot, .mediator = "network"},
        lifetime);
    Hand(AdFormat::Banner, adUnitId, outcome);
}

void HeaderBiddingAdMonitor::Hand(AdFormat format, const std::string& adUnitId,
                                  const HeaderBiddingAdResponse& outcome) {
    // The error is looked at first and at most one parameter is set. An outcome with neither
    // field, as after a timeout, sets nothing.
    if (outcome.AdError) {
        Vendors::Network().SetLocalExtraParameter(format, adUnitId, Lower(Name) + "_ad_error", outcome.AdError);
    } else if (outcome.AdResponse) {
        Vendors::Network().SetLocalExtraParameter(format, adUnitId, Lower(Name) + "_ad_response", outcome.AdResponse);
    }
}

Task<HeaderBiddingAdMonitor::HeaderBiddingAdResponse> HeaderBiddingAdMonitor::Execute(PreBidRequest request,
                                                                                      CancellationToken) {
    _logger->LogTrace(std::string("Executing AdRequest: ") +
                      (request.kind == PreBidRequest::Kind::Banner ? "BannerAdRequest" : "VideoAdRequest"));
    AdVendors::IHeaderBiddingService* service = Vendors::HeaderBidding();
    if (!service) co_return HeaderBiddingAdResponse{};
    // Both callbacks share it, so an answer that arrives after the timeout writes to a live object
    // that nobody waits for.
    auto pending = std::make_shared<Pending<HeaderBiddingAdResponse>>();
    // Copied so that the callbacks do not reach through the monitor, which may be gone when the
    // service answers.
    const auto logger = _logger;
    service->Load(
        request,
        [pending, logger](AdVendors::VendorObject response) {
            logger->LogTrace("Ad load succeed");
            pending->TrySet({.AdError = nullptr, .AdResponse = std::move(response)});
        },
        [pending, logger](std::string message, AdVendors::VendorObject error) {
            logger->LogTrace("Ad load error: " + message);
            pending->TrySet({.AdError = std::move(error), .AdResponse = nullptr});
        });
    const auto outcome = co_await AwaitPending(pending, PreBidTimeoutSeconds);
    if (!outcome) _logger->LogWarning("The pre-bid did not answer in time; the load goes on without it");
    // A timeout becomes an empty response, the same as no service, so callers need no failure path
    // of their own.
    co_return outcome.value_or(HeaderBiddingAdResponse{});
}

}  // namespace Kivo::Sdk::Mediation::HeaderBidding

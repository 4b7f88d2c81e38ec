/*
 * Connects the ad-quality service to the load and show steps of the three ad formats.
 * AdQualityInitializer runs the service's start-up and publishes the result in static flags, which
 * each AdQualityMonitorCore reads before it takes part. BeforeLoad leaves a pending verdict under
 * the unit's id, the service's callbacks settle it and AwaitVerdict waits on it, so a load that
 * skipped BeforeLoad is approved without a wait. The format classes choose the watch call and
 * leave the bookkeeping to their own core.
 */
#include "sdk/mediation/ad_quality_monitors.h"

#include "engine/tasks/tasks.h"
#include "sdk/core/analytics.h"
#include "sdk/core/application_info.h"
#include "sdk/core/sdk_json.h"
#include "sdk/mediation/vendors.h"

namespace Kivo::Sdk::AdQuality {
namespace {

using AdVendors::AdFormat;
using AdVendors::IAdQualityService;
using Configuration::Config;
using Foundation::ApplicationInfo;
using Foundation::TargetRuntimePlatform;

const std::string ServiceName = IAdQualityService::ShortName;

std::shared_ptr<Logging::ILogger> InitializerLogger() {
    return Logging::LoggerFactory::Create("Kivo.Sdk.AdQuality.AdQualityInitializer");
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void AdQualitySdkConfig::Fields(Archive& archive) {
    archive("Enabled", Enabled);
    archive("AndroidApiKey", AndroidApiKey);
    archive("IosApiKey", IosApiKey);
    archive("IsDebug", IsDebug);
    archive("MonitorRewardedAds", MonitorRewardedAds);
    archive("MonitorInterstitialAds", MonitorInterstitialAds);
    archive("MonitorBannerAds", MonitorBannerAds);
}

Task<void> AdQualityInitializer::Initialize() {
    // Monitors that start while a run is under way share its task, so the service is not started
    // twice. Once that task is done a further call would start a new run, which is why Start looks
    // at Initialized() first.
    if (_running && !_running.IsDone()) return _running;
    _running = Run();
    return _running;
}

void AdQualityInitializer::Reset() {
    _initialized = false;
    _initializedSuccessfully = false;
    _running = {};
    OnAdQualityInitialized.Clear();
}

// Checks the key of the running platform alone: on iOS an empty AndroidApiKey does not matter. An
// unsupported platform is refused without a log entry.
bool AdQualityInitializer::CanAdQualityRun(const AdQualitySdkConfig& config) {
    switch (ApplicationInfo::Platform) {
        case TargetRuntimePlatform::IOs:
            if (!config.IosApiKey.empty()) return true;
            InitializerLogger()->LogError("IOSApiKey not set in AdQualitySdkConfig.");
            return false;
        case TargetRuntimePlatform::Android:
            if (!config.AndroidApiKey.empty()) return true;
            InitializerLogger()->LogError("AndroidApiKey not set in AdQualitySdkConfig.");
            return false;
        case TargetRuntimePlatform::Unsupported: return false;
    }
    return false;
}

// Each outcome ends in marking the run as initialised and raising the event: disabled, no service,
// missing key, service error, timeout and exception all give false, and an answer without an error
// gives true.
Task<void> AdQualityInitializer::Run() {
    const auto logger = InitializerLogger();
    try {
        const AdQualitySdkConfig config = Config::GetHandle<AdQualitySdkConfig>()->Config();
        IAdQualityService* service = Mediation::Vendors::Quality();
        if (config.Enabled && service && CanAdQualityRun(config)) {
            // Shared with the callback, so an answer that comes after the timeout still finds a
            // live object; the run has by then counted as failed.
            auto started = std::make_shared<Mediation::Pending<bool>>();
            // Refers into the local config, which lives in the coroutine frame for the whole run.
            const std::string& key =
                ApplicationInfo::Platform == TargetRuntimePlatform::IOs ? config.IosApiKey : config.AndroidApiKey;
            service->Initialize(key, config.IsDebug, [started, logger](std::optional<std::string> error) {
                if (error) logger->LogError(ServiceName + " initialization failed with error: " + *error);
                started->TrySet(!error);
            });
            const std::optional<bool> outcome = co_await Mediation::AwaitPending(started, StartTimeoutSeconds);
            if (!outcome) logger->LogError(ServiceName + " initialization did not answer in time; it counts as failed");
            if (outcome.value_or(false)) {
                _initializedSuccessfully = true;
                logger->LogTrace(ServiceName + " initialization completed successfully!");
            }
        }
    } catch (...) {
        logger->LogError(ServiceName + " initialization failed", std::current_exception());
    }
    _initialized = true;
    OnAdQualityInitialized.Raise(_initializedSuccessfully);
}

AdQualityMonitorCore::AdQualityMonitorCore(AdFormat format, const char* typeName,
                                           std::shared_ptr<Logging::ILogger> logger)
    : _format(format), _typeName(typeName), _logger(std::move(logger)) {}

AdQualityMonitorCore::~AdQualityMonitorCore() {
    _lifetime.Cancel();
    // Compares with the service registered now and calls it only if it is the one listened to; a
    // pointer to a service since replaced is not dereferenced here.
    if (_listeningTo && _listeningTo == Mediation::Vendors::Quality()) _listeningTo->RemoveListener(*this);
}

Task<void> AdQualityMonitorCore::Start(CancellationToken) {
    _configHandle = Config::GetHandle<AdQualitySdkConfig>();
    if (!AdQualityInitializer::Initialized()) co_await AdQualityInitializer::Initialize();
    // Listen whenever the service runs: a flag switched on by a later update must find its verdicts answered.
    if (AdQualityInitializer::InitializedSuccessfully() && !_listeningTo) {
        if (IAdQualityService* service = Mediation::Vendors::Quality()) {
            service->AddListener(*this);
            _listeningTo = service;
        }
    }
}

bool AdQualityMonitorCore::Flag(const AdQualitySdkConfig& config) const {
    switch (_format) {
        case AdFormat::Rewarded: return config.MonitorRewardedAds;
        case AdFormat::Interstitial: return config.MonitorInterstitialAds;
        case AdFormat::Banner: return config.MonitorBannerAds;
    }
    return false;
}

// True only when the service started, this core listens to it and the format's flag is on.
// BeforeLoad and CanShow dereference _listeningTo on the strength of that. Enabled is read at
// start-up alone, so a later update acts through the format flag.
bool AdQualityMonitorCore::CanMonitor() {
    if (!AdQualityInitializer::InitializedSuccessfully() || !_configHandle || !_listeningTo) return false;
    if (!_configHandle->IsUpToDate()) _configHandle->UpdateConfig();
    return Flag(_configHandle->Config());
}

void AdQualityMonitorCore::BeforeLoad(const std::string& adUnitId, const std::function<void(IAdQualityService&)>& watch,
                                      const char* watchError) {
    if (!CanMonitor()) return;
    try {
        // A unit is watched once for as long as its entry stays, but each load gets a new pending
        // verdict, so an earlier answer cannot decide it. If the watch call throws, no entry is
        // stored: this load is approved and the next one tries the watch again.
        if (!_analyzedAds.contains(adUnitId)) watch(*_listeningTo);
        _analyzedAds[adUnitId] = std::make_shared<Mediation::Pending<bool>>();
    } catch (...) {
        _logger->LogError(watchError, std::current_exception());
    }
}

Task<bool> AdQualityMonitorCore::AwaitVerdict(std::string adUnitId, CancellationToken) {
    const auto pending = _analyzedAds.find(adUnitId);
    if (!CanMonitor() || pending == _analyzedAds.end()) co_return true;
    // Three results: true approves, false fails the load, and no value after VerdictTimeoutSeconds
    // (10) becomes true through value_or.
    const std::optional<bool> verdict = co_await Mediation::AwaitPending(pending->second, VerdictTimeoutSeconds);
    if (!verdict) _logger->LogWarning("No " + ServiceName + " verdict on " + adUnitId + " in time; the ad is approved");
    co_return verdict.value_or(true);
}

// Asks the service for its present state instead of reusing the load's verdict, so a block
// reported after approval still stops the show. States other than Blocked pass.
bool AdQualityMonitorCore::CanShow(const std::string& adUnitId) {
    if (!CanMonitor() || _listeningTo->State(_format, adUnitId) != AdVendors::AdQualityState::Blocked) return true;
    TrackBlocked(adUnitId);
    return false;
}

// The callback names no format, so the lookup drops units that have no entry in this core.
void AdQualityMonitorCore::OnAdAnalyzed(const std::string& adUnitId) {
    const auto pending = _analyzedAds.find(adUnitId);
    if (pending != _analyzedAds.end()) pending->second->TrySet(true);
}

void AdQualityMonitorCore::OnAdBlocked(const std::string& adUnitId) {
    const auto pending = _analyzedAds.find(adUnitId);
    if (pending == _analyzedAds.end()) return;
    pending->second->TrySet(false);
    // Reported even if the wait has timed out, since the entry outlives it.
    TrackBlocked(adUnitId);
}

void AdQualityMonitorCore::TrackBlocked(const std::string& adUnitId) const {
    KivoGames::KivoPlumo::AnalyticsEventTracker::TrackEvent(KivoGames::KivoPlumo::AnalyticsEvent(
        "ad_event", Lower(ServiceName) + "_ad_blocked",
        {{"ad_unit_id", DumpJson(Json(adUnitId))}, {"ad_type", DumpJson(Json(_typeName))}}));
}

AdQualityRewardedAdMonitor::AdQualityRewardedAdMonitor()
    : _core(AdFormat::Rewarded, "Rewarded",
            Logging::LoggerFactory::Create("Kivo.Sdk.AdQuality.AdQualityRewardedAdMonitor")) {}

Task<void> AdQualityRewardedAdMonitor::BeforeAdLoadAsync(Mediation::RewardedSlot, std::string adUnitId) {
    // The reference captures hold because BeforeLoad calls the function before it returns and does
    // not keep it.
    _core.BeforeLoad(
        adUnitId, [&](IAdQualityService& service) { service.WatchRewarded(adUnitId); },
        "Exception trying to WatchRewarded.");
    return Tasks::Completed();
}

Task<bool> AdQualityRewardedAdMonitor::ValidateAdLoadAsync(Mediation::RewardedSlot, std::string adUnitId) {
    return _core.Verdict(std::move(adUnitId));
}

bool AdQualityRewardedAdMonitor::ValidateAdCanShow(Mediation::RewardedSlot, const std::string& adUnitId) {
    return _core.CanShow(adUnitId);
}

AdQualityInterstitialAdMonitor::AdQualityInterstitialAdMonitor()
    : _core(AdFormat::Interstitial, "Interstitial",
            Logging::LoggerFactory::Create("Kivo.Sdk.AdQuality.AdQualityInterstitialAdMonitor")) {}

Task<void> AdQualityInterstitialAdMonitor::BeforeAdLoadAsync(Mediation::InterstitialSlot, std::string adUnitId) {
    _core.BeforeLoad(
        adUnitId, [&](IAdQualityService& service) { service.WatchInterstitial(adUnitId); },
        "Exception trying to WatchInterstitial.");
    return Tasks::Completed();
}

Task<bool> AdQualityInterstitialAdMonitor::ValidateAdLoadAsync(Mediation::InterstitialSlot, std::string adUnitId) {
    return _core.Verdict(std::move(adUnitId));
}

bool AdQualityInterstitialAdMonitor::ValidateAdCanShow(Mediation::InterstitialSlot, const std::string& adUnitId) {
    return _core.CanShow(adUnitId);
}

AdQualityBannerAdMonitor::AdQualityBannerAdMonitor()
    : _core(AdFormat::Banner, "Banner", Logging::LoggerFactory::Create("Kivo.Sdk.AdQuality.AdQualityBannerAdMonitor")) {
}

std::optional<std::string> AdQualityBannerAdMonitor::GetBannerPositionName(const Ads::BannerStyle& style) {
    switch (style.Position) {
        case Ads::BannerPosition::Top: return "TopCenter";
        case Ads::BannerPosition::Bottom: return "BottomCenter";
    }
    return std::nullopt;
}

Task<void> AdQualityBannerAdMonitor::BeforeAdLoadAsync(Mediation::BannerSlot, std::string adUnitId,
                                                       Ads::BannerStyle style) {
    _core.BeforeLoad(
        adUnitId, [&](IAdQualityService& service) { service.WatchBanner(adUnitId, GetBannerPositionName(style)); },
        "Exception trying to WatchBanner.");
    return Tasks::Completed();
}

Task<bool> AdQualityBannerAdMonitor::ValidateAdLoadAsync(Mediation::BannerSlot, std::string adUnitId) {
    return _core.Verdict(std::move(adUnitId));
}

void AdQualityBannerAdMonitor::AdLoadConsumed(Mediation::BannerSlot, const std::string& adUnitId) {
    if (IAdQualityService* service = Mediation::Vendors::Quality()) service->StopWatchingBanner(adUnitId);
    // Dropping the entry makes the next BeforeLoad call WatchBanner again. The full-screen
    // monitors have no such step, so their units keep the first watch.
    _core.Forget(adUnitId);
}

}  // namespace Kivo::Sdk::AdQuality

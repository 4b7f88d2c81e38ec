#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/archive.h"
#include "engine/events/event.h"
#include "engine/tasks/task.h"
#include "platform/services/ad_vendors.h"
#include "sdk/config/configuration.h"
#include "sdk/core/logging.h"
#include "sdk/mediation/ad_monitors.h"
#include "sdk/mediation/pending.h"

/// The ad-quality service's part in every load and show: before a unit loads its monitor has the service watch it,
/// the load's verdict waits until the service has judged the loaded ad, a blocked ad fails its load, a full-screen
/// unit the service reports as blocked is refused at show, and every blocked ad is reported to analytics.
///
/// Every wait is bounded: a start-up that has not answered in `StartTimeoutSeconds` has failed, and a verdict that
/// has not come in `VerdictTimeoutSeconds` approves, so a silent service never holds an ad back for ever. The monitors
/// listen to the service once it has started, whatever their flags said then, and take a new configuration with
/// `UpdateConfig()` at each use, so a monitor switched on later takes part in the next load.
namespace Kivo::Sdk::AdQuality {

struct AdQualitySdkConfig {
    static constexpr const char* ConfigId = "sdk-ad-quality";
    bool Enabled = false;
    std::string AndroidApiKey;
    std::string IosApiKey;
    bool IsDebug = false;
    bool MonitorRewardedAds = true;
    bool MonitorInterstitialAds = true;
    bool MonitorBannerAds = true;

    void Fields(Archive& archive);
};

/// Starts the service once a run from the configuration. There is no retry.
class AdQualityInitializer {
public:
    static constexpr float StartTimeoutSeconds = 15;

    static bool Initialized() { return _initialized; }
    static bool InitializedSuccessfully() { return _initializedSuccessfully; }
    static inline Event<bool> OnAdQualityInitialized;

    /// The run in progress when one is; otherwise a new one.
    static Task<void> Initialize();
    /// Whether the platform's key is set; logs the missing key.
    static bool CanAdQualityRun(const AdQualitySdkConfig& config);
    /// For tests and a new run.
    static void Reset();

private:
    static Task<void> Run();
    static inline bool _initialized = false;
    static inline bool _initializedSuccessfully = false;
    static inline Task<void> _running;
};

/// What the three monitors share: the configuration handle, the pending verdicts by unit and the service's events.
class AdQualityMonitorCore : private AdVendors::IAdQualityListener {
public:
    AdQualityMonitorCore(AdVendors::AdFormat format, const char* typeName, std::shared_ptr<Logging::ILogger> logger);
    ~AdQualityMonitorCore() override;

    static constexpr float VerdictTimeoutSeconds = 10;

    Task<void> Initialize() { return Start(_lifetime.Token()); }
    bool CanMonitor();
    void BeforeLoad(const std::string& adUnitId, const std::function<void(AdVendors::IAdQualityService&)>& watch,
                    const char* watchError);
    Task<bool> Verdict(std::string adUnitId) { return AwaitVerdict(std::move(adUnitId), _lifetime.Token()); }
    bool CanShow(const std::string& adUnitId);
    void Forget(const std::string& adUnitId) { _analyzedAds.erase(adUnitId); }

private:
    void OnAdAnalyzed(const std::string& adUnitId) override;
    void OnAdBlocked(const std::string& adUnitId) override;
    // Bound to the monitor's lifetime: a monitor that goes ends its waits.
    Task<void> Start(CancellationToken lifetime);
    Task<bool> AwaitVerdict(std::string adUnitId, CancellationToken lifetime);
    void TrackBlocked(const std::string& adUnitId) const;
    bool Flag(const AdQualitySdkConfig& config) const;

    AdVendors::AdFormat _format;
    const char* _typeName;
    std::shared_ptr<Configuration::ConfigHandle<AdQualitySdkConfig>> _configHandle;
    std::shared_ptr<Logging::ILogger> _logger;
    std::map<std::string, std::shared_ptr<Mediation::Pending<bool>>, std::less<>> _analyzedAds;
    AdVendors::IAdQualityService* _listeningTo = nullptr;
    CancellationSource _lifetime;
};

class AdQualityRewardedAdMonitor final : public Mediation::IAdMonitor, public Mediation::IRewardedAdMonitor {
public:
    AdQualityRewardedAdMonitor();
    Task<void> Initialize(Mediation::RewardedSlot) override { return _core.Initialize(); }
    Task<void> BeforeAdLoadAsync(Mediation::RewardedSlot, std::string adUnitId) override;
    Task<bool> ValidateAdLoadAsync(Mediation::RewardedSlot, std::string adUnitId) override;
    bool ValidateAdCanShow(Mediation::RewardedSlot, const std::string& adUnitId) override;

private:
    AdQualityMonitorCore _core;
};

class AdQualityInterstitialAdMonitor final : public Mediation::IAdMonitor, public Mediation::IInterstitialAdMonitor {
public:
    AdQualityInterstitialAdMonitor();
    Task<void> Initialize(Mediation::InterstitialSlot) override { return _core.Initialize(); }
    Task<void> BeforeAdLoadAsync(Mediation::InterstitialSlot, std::string adUnitId) override;
    Task<bool> ValidateAdLoadAsync(Mediation::InterstitialSlot, std::string adUnitId) override;
    bool ValidateAdCanShow(Mediation::InterstitialSlot, const std::string& adUnitId) override;

private:
    AdQualityMonitorCore _core;
};

class AdQualityBannerAdMonitor final : public Mediation::IAdMonitor, public Mediation::IBannerAdMonitor {
public:
    AdQualityBannerAdMonitor();
    Task<void> Initialize(Mediation::BannerSlot) override { return _core.Initialize(); }
    Task<void> BeforeAdLoadAsync(Mediation::BannerSlot, std::string adUnitId, Ads::BannerStyle style) override;
    Task<bool> ValidateAdLoadAsync(Mediation::BannerSlot, std::string adUnitId) override;
    /// Stops the watch whether or not the monitor takes part now, so the next banner of the unit is watched anew.
    void AdLoadConsumed(Mediation::BannerSlot, const std::string& adUnitId) override;

    static std::optional<std::string> GetBannerPositionName(const Ads::BannerStyle& style);

private:
    AdQualityMonitorCore _core;
};

}  // namespace Kivo::Sdk::AdQuality

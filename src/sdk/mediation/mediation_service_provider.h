#pragma once

#include <memory>
#include <vector>

#include "sdk/mediation/ad_monitors.h"
#include "sdk/mediation/kivo_sdk_analytics.h"
#include "sdk/mediation/mediation_initializer.h"
#include "sdk/mediation/mediation_providers.h"

class Preferences;

/// Builds the mediation layer once and owns it for the run: one logger, one analytics bridge, one initialiser and
/// one object of every registered monitor class, shared by the three providers (each gets the monitors of its
/// format, in the shared list's order, and its own ad analytics). The vendors' services must be set in `Vendors`
/// before it is made and stay until it is gone.
namespace Kivo::Sdk::Mediation {

class MediationServiceProvider {
public:
    MediationServiceProvider();
    ~MediationServiceProvider();
    MediationServiceProvider(const MediationServiceProvider&) = delete;
    MediationServiceProvider& operator=(const MediationServiceProvider&) = delete;

    Ads::IRewardedAdProvider& Rewarded() { return *_rewardedAdProvider; }
    Ads::IInterstitialAdProvider& Interstitial() { return *_interstitialAdProvider; }
    Ads::IBannerAdProvider& Banner() { return *_bannerAdProvider; }

    /// One object of every registered class, those serving interstitials first, then rewarded, then banners; a class
    /// that can't be made is left out.
    static std::vector<std::unique_ptr<IAdMonitor>> InstantiateMonitors();
    const std::vector<std::unique_ptr<IAdMonitor>>& Monitors() const { return _monitors; }

    /// Registers the monitor classes of this build.
    static void RegisterMonitorTypes();

private:
    std::shared_ptr<Logging::ILogger> _logger;
    std::shared_ptr<Preferences> _preferences;
    KivoSdkAnalytics _analytics;
    std::unique_ptr<MediationInitializer> _initializer;
    std::vector<std::unique_ptr<IAdMonitor>> _monitors;
    std::unique_ptr<MediationInterstitialAdProvider> _interstitialAdProvider;
    std::unique_ptr<MediationRewardedAdProvider> _rewardedAdProvider;
    std::unique_ptr<MediationBannerAdProvider> _bannerAdProvider;
};

}  // namespace Kivo::Sdk::Mediation

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "platform/services/ad_vendors.h"
#include "sdk/ads/ad_types.h"
#include "sdk/core/logging.h"
#include "sdk/mediation/ad_analytics.h"
#include "sdk/mediation/ad_monitor_bundle.h"
#include "sdk/mediation/mediation_initializer.h"
#include "sdk/mediation/pending.h"

/// The ad network's formats behind the SDK core's provider interfaces. A provider keeps no ads of its own: the
/// network holds them and says which are ready. Around every step it calls its monitor bundle and its ad analytics;
/// a load is: the monitors' pre-load step, the network's load, the network's answer, the monitors' verdict. A load
/// that fails in any way consumes the unit for the monitors before the failure is raised.
///
/// The wait for the network's answer is not keyed by unit (the next answer of the format ends every waiting load),
/// so the caller keeps one load at a time per provider, as the core's facade does. A network that never answers
/// fails the load after `LoadTimeoutSeconds`. Lives for the run; main thread only.
namespace Kivo::Sdk::Mediation {

template <class Interface, class Monitor>
class MediationFullScreenAdProvider final : public Interface, private AdVendors::IFullScreenAdListener {
public:
    static constexpr float LoadTimeoutSeconds = 60;
    static constexpr bool IsRewarded = std::is_base_of_v<Ads::IRewardedAdProvider, Interface>;

    MediationFullScreenAdProvider(std::shared_ptr<Logging::ILogger> logger, IMediationInitializer& initializer,
                                  std::unique_ptr<AdAnalytics> analytics, std::vector<Monitor*> monitors);
    ~MediationFullScreenAdProvider() override;

    Task<void> InitializeAsync() override;
    bool CanShowAd(const std::string& adUnitId) const override;
    void ShowAd(const std::string& adUnitId, const std::string& placementName) override;
    Task<bool> LoadAdAsync(std::string adUnitId) override;

    const AdMonitorBundle<Monitor>& Bundle() const { return _monitors; }

private:
    static constexpr AdVendors::AdFormat Format =
        IsRewarded ? AdVendors::AdFormat::Rewarded : AdVendors::AdFormat::Interstitial;

    // Bound to the provider's lifetime: a provider that goes ends its loads at their next wait.
    Task<void> Initialize(CancellationToken lifetime);
    Task<bool> Load(std::string adUnitId, CancellationToken lifetime);
    Task<bool> DoLoadAsync(std::string adUnitId, CancellationToken lifetime);
    Task<bool> TryLoadAd(std::string adUnitId, CancellationToken lifetime);

    void OnAdClicked(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) override;
    void OnAdDisplayed(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) override;
    void OnAdLoaded(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) override;
    void OnAdLoadFailed(const std::string& adUnitId, const AdVendors::NetworkErrorInfo& error) override;
    void OnAdDisplayFailed(const std::string& adUnitId, const AdVendors::NetworkErrorInfo& error,
                           const AdVendors::NetworkAdInfo& info) override;
    void OnAdHidden(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) override;
    void OnAdRevenuePaid(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) override;
    void OnAdRewardReceived(const std::string& adUnitId, const AdVendors::NetworkReward& reward,
                            const AdVendors::NetworkAdInfo& info) override;

    std::shared_ptr<Logging::ILogger> _logger;
    IMediationInitializer& _mediationInitializer;
    std::unique_ptr<AdAnalytics> _analyticsController;
    AdMonitorBundle<Monitor> _monitors;
    std::vector<std::shared_ptr<Pending<bool>>> _waitingLoads;
    bool _registered = false;
    CancellationSource _lifetime;
};

using MediationRewardedAdProvider = MediationFullScreenAdProvider<Ads::IRewardedAdProvider, IRewardedAdMonitor>;
using MediationInterstitialAdProvider =
    MediationFullScreenAdProvider<Ads::IInterstitialAdProvider, IInterstitialAdMonitor>;

extern template class MediationFullScreenAdProvider<Ads::IRewardedAdProvider, IRewardedAdMonitor>;
extern template class MediationFullScreenAdProvider<Ads::IInterstitialAdProvider, IInterstitialAdMonitor>;

/// The network's banners: one record per created banner, from a load that got as far as creating it until
/// `DestroyAd`, whether or not the network delivered an ad. A load that fails before its banner exists drops the
/// record and destroys the banner before the next attempt. The banners' custom data is sent again whenever the A/B
/// id or the segments change. Banners pay no revenue here.
class MediationBannerAdProvider final : public Ads::IBannerAdProvider, private AdVendors::IBannerAdListener {
public:
    static constexpr float LoadTimeoutSeconds = 60;

    MediationBannerAdProvider(std::shared_ptr<Logging::ILogger> logger, IMediationInitializer& initializer,
                              std::unique_ptr<AdAnalytics> analytics, std::vector<IBannerAdMonitor*> monitors);
    ~MediationBannerAdProvider() override;

    Task<void> InitializeAsync() override;
    bool CanShowAd(const std::string& adUnitId) const override { return _createdBanners.contains(adUnitId); }
    void ShowAd(const std::string& adUnitId) override;
    void HideAd(const std::string& adUnitId) override;
    void DestroyAd(const std::string& adUnitId) override;
    std::optional<Ads::BannerStyle> GetAdStyle(const std::string& adUnitId) const;
    void SetAdStyle(const std::string& adUnitId, const Ads::BannerStyle& style) override;
    Task<bool> LoadAdAsync(std::string adUnitId, std::string placementName, Ads::BannerStyle style) override;
    Ads::AdRect GetAdRect(const std::string& adUnitId) const override;

private:
    struct BannerInfo {
        Ads::BannerStyle BannerStyle;
        bool IsShown = false;
        std::string PlacementName;
    };

    Task<void> Initialize(CancellationToken lifetime);
    Task<bool> Load(std::string adUnitId, std::string placementName, Ads::BannerStyle style,
                    CancellationToken lifetime);
    Task<bool> DoLoadAsync(std::string adUnitId, std::string placementName, Ads::BannerStyle style,
                           CancellationToken lifetime);
    Task<bool> TryLoadAd(std::string adUnitId, std::string placementName, Ads::BannerStyle style,
                         CancellationToken lifetime);
    void UpdateCustomBannerData(const std::string& adUnitId, const std::string& placementName);
    void UpdateAllCustomBannerData();
    BannerInfo& Record(const std::string& adUnitId);

    void OnAdClicked(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) override;
    void OnAdLoadFailed(const std::string& adUnitId, const AdVendors::NetworkErrorInfo& error) override;
    void OnAdLoaded(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) override;

    std::shared_ptr<Logging::ILogger> _logger;
    IMediationInitializer& _mediationInitializer;
    std::unique_ptr<AdAnalytics> _analyticsController;
    BannerAdMonitorBundle _bannerAdMonitor;
    std::map<std::string, BannerInfo, std::less<>> _createdBanners;
    std::vector<std::shared_ptr<Pending<bool>>> _waitingLoads;
    bool _registered = false;
    CancellationSource _lifetime;
};

}  // namespace Kivo::Sdk::Mediation

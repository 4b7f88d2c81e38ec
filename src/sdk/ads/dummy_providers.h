#pragma once

#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "engine/tasks/cancellation.h"
#include "sdk/ads/ad_types.h"

/// Simulated ad providers for builds without a mediation network: loading waits the configured time in real time
/// (or asks the tester through a load prompt), and showing opens a page on which the tester closes the ad, makes it
/// fail or grants a reward. A full-screen provider holds at most one ad, which any show uses up. Each show reports
/// exactly one outcome: show-failed, or hidden (followed by reward-earned when the reward was granted).
namespace Kivo::Sdk::Ads::Dummy {

class DummyBannerAd;

/// The dummy configuration as it is now; the built-in one before the configuration has started.
DummyAdsConfig ReadDummyAdsConfig();
/// Ends with the token: a provider that goes stops its loads.
Task<bool> SimulatedLoad(std::string adUnitId, std::string formatName, float seconds, bool showPrompt,
                         CancellationToken token);

class DummyRewardedAdProvider final : public IRewardedAdProvider {
public:
    Task<void> InitializeAsync() override;
    bool CanShowAd(const std::string&) const override { return _isAdLoaded; }
    void ShowAd(const std::string& adUnitId, const std::string& placementName) override;
    Task<bool> LoadAdAsync(std::string adUnitId) override;

    ~DummyRewardedAdProvider() { _lifetime.Cancel(); }

private:
    bool _isAdLoaded = false;
    CancellationSource _lifetime;
};

class DummyInterstitialAdProvider final : public IInterstitialAdProvider {
public:
    Task<void> InitializeAsync() override;
    bool CanShowAd(const std::string&) const override { return _isAdLoaded; }
    void ShowAd(const std::string& adUnitId, const std::string& placementName) override;
    Task<bool> LoadAdAsync(std::string adUnitId) override;

    ~DummyInterstitialAdProvider() { _lifetime.Cancel(); }

private:
    bool _isAdLoaded = false;
    CancellationSource _lifetime;
};

class DummyBannerAdProvider final : public IBannerAdProvider {
public:
    Task<void> InitializeAsync() override;
    bool CanShowAd(const std::string&) const override { return static_cast<bool>(_instantiatedBannerAd); }
    void ShowAd(const std::string& adUnitId) override;
    void HideAd(const std::string& adUnitId) override;
    void DestroyAd(const std::string& adUnitId) override;
    void SetAdStyle(const std::string& adUnitId, const BannerStyle& style) override;
    BannerStyle GetAdStyle(const std::string&) const { return _currentStyle; }
    Task<bool> LoadAdAsync(std::string adUnitId, std::string placementName, BannerStyle style) override;
    AdRect GetAdRect(const std::string& adUnitId) const override;

    ~DummyBannerAdProvider() { _lifetime.Cancel(); }

private:
    Task<bool> Load(std::string adUnitId, std::string placementName, BannerStyle style, CancellationToken token);

    Ref<DummyBannerAd> _instantiatedBannerAd;
    BannerStyle _currentStyle;
    CancellationSource _lifetime;
};

/// Serves the three dummy providers to the SDK's provider selection.
class DummyAdsServiceProvider {
public:
    static constexpr const char* FullName = "Kivo.Sdk.Ads.Dummy.DummyAdsServiceProvider";

    IRewardedAdProvider& Rewarded() { return _rewardedAdProvider; }
    IInterstitialAdProvider& Interstitial() { return _interstitialAdProvider; }
    IBannerAdProvider& Banner() { return _bannerAdProvider; }

private:
    DummyRewardedAdProvider _rewardedAdProvider;
    DummyInterstitialAdProvider _interstitialAdProvider;
    DummyBannerAdProvider _bannerAdProvider;
};

}  // namespace Kivo::Sdk::Ads::Dummy

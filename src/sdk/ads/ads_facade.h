#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "sdk/ads/ad_types.h"
#include "sdk/core/logging.h"

/// The SDK core's ads facade: one object per format over the provider that serves it. A full-screen format keeps one
/// ad loaded: it runs a waterfall as soon as its provider is ready and again after every shown, failed or refused
/// show, and repeats a run that loaded nothing after 30 s. The policies of this build allow every load and show. The
/// provider's events are posted to the next main-thread turn in the order they came, so listeners see them in
/// order and outside the provider's own call. Every show request ends in hidden or show-failed.
namespace Kivo::Sdk::Ads {

/// Posts work to the next frame while the owner lives; at once when there is no world.
class EventPoster {
public:
    void Post(std::function<void()> work);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class PolicyBasedFullScreenAds {
public:
    using ReadConfig = std::function<AdWaterfallConfig()>;

    PolicyBasedFullScreenAds(IFullScreenAdProvider& provider, ReadConfig readConfig, std::string formatName);
    virtual ~PolicyBasedFullScreenAds();
    PolicyBasedFullScreenAds(const PolicyBasedFullScreenAds&) = delete;
    PolicyBasedFullScreenAds& operator=(const PolicyBasedFullScreenAds&) = delete;

    Task<void> Initialize();
    void ShowAd(const std::string& placementName);
    bool IsAdAvailable() const;
    bool IsHighValueAdAvailable() const;

    static constexpr float RetryAfterEmptyRunSeconds = 30;

    Event<bool, const AdInfo&> AvailabilityChanged;
    Event<const AdInfo&> Shown, ShowFailed, Hidden;

protected:
    IFullScreenAdProvider& _provider;
    EventPoster _poster;

private:
    void StartWaterfall();
    Task<void> KeepOneLoaded(CancellationToken lifetime);
    void Consumed();

    ReadConfig _readConfig;
    std::string _formatName;
    std::optional<AdPlacementConfig> _loaded;
    bool _loading = false;
    Task<void> _run;
    std::shared_ptr<Logging::ILogger> _logger;
    CancellationSource _lifetime;  // ends the loading when the facade goes
};

class RewardedAds final : public PolicyBasedFullScreenAds {
public:
    RewardedAds(IRewardedAdProvider& provider, ReadConfig readConfig);
    ~RewardedAds() override;
    Event<const AdInfo&, const AdReward&> RewardEarned;

private:
    IRewardedAdProvider& _rewarded;
};

using InterstitialAds = PolicyBasedFullScreenAds;

/// The banner over its provider: a show asked before a banner loaded waits for it, unless hidden meanwhile.
class PolicyBasedBannerAdProvider {
public:
    using ReadConfig = std::function<BannerWaterfallConfig()>;

    PolicyBasedBannerAdProvider(IBannerAdProvider& provider, ReadConfig readConfig);
    ~PolicyBasedBannerAdProvider();
    PolicyBasedBannerAdProvider(const PolicyBasedBannerAdProvider&) = delete;
    PolicyBasedBannerAdProvider& operator=(const PolicyBasedBannerAdProvider&) = delete;

    Task<void> Initialize();
    void LoadAd(std::string placementName);
    void ShowAd();
    void HideAd();
    void DestroyAd();
    AdRect GetAdRect() const;
    void SetPosition(BannerPosition position);
    const BannerStyle& Style() const { return _adStyle; }

    Event<const AdInfo&> Loaded, LoadFailed;

private:
    Task<void> Load(CancellationToken lifetime);
    void OnBannerStyleChange();

    IBannerAdProvider& _adProvider;
    ReadConfig _readConfig;
    BannerStyle _adStyle;
    std::optional<AdPlacementConfig> _loadedAdConfig;
    std::string _adLoadPlacementName;
    bool _adShowIsPending = false;
    bool _isInitialized = false;
    Task<void> _load;
    EventPoster _poster;
    CancellationSource _lifetime;
};

/// The three formats together, as the bridge hands them out.
struct IAdverts {
    std::unique_ptr<RewardedAds> Rewarded;
    std::unique_ptr<InterstitialAds> Interstitial;
    std::unique_ptr<PolicyBasedBannerAdProvider> Banner;
};

}  // namespace Kivo::Sdk::Ads

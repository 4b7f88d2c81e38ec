#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/event.h"

namespace Kivo::Sdk::Ads {
struct IAdverts;
}

/// The SDK as the game sees it: the static entry `KivoPlumo` with its bridge (start-up state and ad calls) and the
/// static event hub `Events`. The bridge is absent until the SDK has started, then present but not initialised, then
/// initialised for good; every ad call before that does nothing or answers false. Main thread only.
namespace KivoGames::KivoPlumo {

enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};
enum class AdPlacementType { HighValue = 0, Default = 1, User = 2 };
enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class BannerSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };

struct AdInfo {
    std::string PlacementId;
    AdType Type = AdType::Undefined;
    AdPlacementType PlacementType = AdPlacementType::Default;
    operator const std::string&() const { return PlacementId; }
};

struct VideoAdReward {
    std::string rewardName;
    int rewardAmount = 0;
    std::string placementName;
};

/// An event that takes a member-function listener at most once.
template <class... Args>
class HubEvent : public Event<Args...> {
public:
    template <class Owner>
    void Add(Owner* owner, void (Owner::*member)(Args...)) {
        Event<Args...>::Remove(owner, member);
        Event<Args...>::Add(owner, member);
    }
    template <class Owner, class Callback>
        requires std::is_invocable_v<Callback, Args...>
    void Add(Owner* owner, Callback&& callback) {
        Event<Args...>::Add(owner, std::forward<Callback>(callback));
    }
};

/// The game-facing ad events, raised on the main thread in the order the providers raised theirs.
struct Events {
    static inline HubEvent<> onInitialized;
    static inline HubEvent<const AdInfo&> onRewardedVideoAdClosedEvent;
    static inline HubEvent<bool, const AdInfo&> onRewardedVideoAvailabilityChangedEvent;
    static inline HubEvent<const AdInfo&> onRewardedVideoAdStartedEvent;
    static inline HubEvent<const VideoAdReward&, const AdInfo&> onRewardedVideoAdRewardedEvent;
    static inline HubEvent<const AdInfo&> onRewardedVideoAdShowFailedEvent;
    static inline HubEvent<const AdInfo&> onRewardedVideoAdClickedEvent;
    static inline HubEvent<const AdInfo&> onInterstitialAdReadyEvent;
    static inline HubEvent<const AdInfo&> onInterstitialAdLoadFailedEvent;
    static inline HubEvent<const AdInfo&> onInterstitialAdShowSucceededEvent;
    static inline HubEvent<const AdInfo&> onInterstitialAdShowFailedEvent;
    static inline HubEvent<const AdInfo&> onInterstitialAdClickedEvent;
    static inline HubEvent<const AdInfo&> onInterstitialAdOpenedEvent;
    static inline HubEvent<const AdInfo&> onInterstitialAdClosedEvent;
    static inline HubEvent<> onBannerAdLeftApplicationEvent;
    static inline HubEvent<> onBannerAdScreenDismissedEvent;
    static inline HubEvent<const std::string&> onBannerAdScreenPresentedEvent;
    static inline HubEvent<const AdInfo&> onBannerAdClickedEvent;
    static inline HubEvent<const AdInfo&> onBannerAdLoadFailedEvent;
    static inline HubEvent<const AdInfo&> onBannerAdLoadedEvent;

    /// Relays the ads facade's events to the ones above; `Unhook` before the facade goes.
    static void Hook(Kivo::Sdk::Ads::IAdverts& adverts);
    static void Unhook();
    static void ClearAll();
};

class KivoBridge {
public:
    // Start-up view.
    Event<> Initialized;
    Event<> PreInitializationCompleted;
    bool IsInitialized() const { return _isInitialized; }
    bool IsPreInitializationCompleted() const { return _isPreInitializationCompleted; }
    bool ValidateIntegration() const { return true; }

    // Ads view: full-screen loads do nothing, since the SDK keeps its ads loaded by itself.
    void LoadExtraRewardedVideoAd() {}
    void LoadHighValueRewardedVideoAd() {}
    void ShowRewardedVideoAd(const std::string& placementName, const std::optional<std::string>& placementId = {});
    void ShowHighValueRewardedVideoAd(const std::string& placementName) { ShowRewardedVideoAd(placementName); }
    bool IsRewardedVideoAdAvailable(const std::optional<std::string>& placementId = {}) const;
    bool IsHighValueRewardedVideoAdAvailable() const;
    void LoadBanner(BannerSize size, BannerPosition position, const std::optional<std::string>& placementId,
                    glm::vec4 backgroundColor);
    void ShowBanner(const std::optional<std::string>& placementId = {});
    void HideBanner(const std::optional<std::string>& placementId = {});
    void DestroyBanner(const std::optional<std::string>& placementId = {});
    void LoadExtraInterstitial() {}
    void LoadHighValueInterstitial() {}
    void ShowInterstitial(const std::string& placementName, const std::optional<std::string>& placementId = {});
    void ShowHighValueInterstitial(const std::string& placementName) { ShowInterstitial(placementName); }
    bool IsInterstitialAvailable(const std::optional<std::string>& placementId = {}) const;
    bool IsHighValueInterstitialAvailable() const;

    // The SDK's start-up drives these.
    void MarkPreInitializationCompleted();
    void MarkInitialized(Kivo::Sdk::Ads::IAdverts* adverts);

private:
    Kivo::Sdk::Ads::IAdverts* _adverts = nullptr;
    bool _isInitialized = false;
    bool _isPreInitializationCompleted = false;
    bool _bannerLoadWaits = false;
};

/// The SDK's static entry. `Bridge` is null until the SDK has started; read it each time.
class KivoPlumo {
public:
    static KivoBridge* Bridge() { return _bridge.get(); }
    static Kivo::Sdk::Ads::IAdverts* Ads() { return _ads; }

    static void SetBridge(std::unique_ptr<KivoBridge> bridge) { _bridge = std::move(bridge); }
    static void SetAds(Kivo::Sdk::Ads::IAdverts* ads) { _ads = ads; }

private:
    static inline std::unique_ptr<KivoBridge> _bridge;
    static inline Kivo::Sdk::Ads::IAdverts* _ads = nullptr;
};

}  // namespace KivoGames::KivoPlumo

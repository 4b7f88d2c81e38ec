#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "liveops/ads/placements.h"
#include "liveops/ads/rewarded_video_callbacks.h"
#include "liveops/ads/rewarded_video_id.h"
#include "liveops/ads/timer.h"

class PlayerSave;

/// The one service through which the game shows interstitials, rewarded videos and the bottom banner. It never
/// loads or shows an ad itself: requests go to the SDK's bridge and outcomes come back through the SDK's event hub.
///
/// Interstitials are paced by one countdown in scaled time: the saved first-install delay (or the interval when that
/// is longer), then `DVR::IsInterval` after every interstitial and after a video that did not pay, `DVR::RvCooldown`
/// after one that did. A request pauses it until the ad ends. The remaining first-install delay is mirrored into the
/// player section every frame without marking it, so it reaches the disk with the section's next save.
///
/// Rewarded videos: a feature adds a callback for its offer (placement, and a key where offers share a placement),
/// offers the video only while `RewardedAvailable`, and asks for it with `TryToShowRewardedAd`. Each request gets
/// exactly one outcome, later, through the callbacks: true once when the video paid, false once when it failed, was
/// closed without paying, could not be asked for (not available, or another video on screen). A close is held until
/// the SDK's posted events of that frame have run, since a provider may report the close before the reward; a reward
/// reported after that is logged and dropped.
///
/// The banner shows only while the home screen's tab bar is hidden and only after the SDK reported it loaded; buying
/// no-ads destroys it and stops the countdown for good (videos keep working). Game time stops (time scale 0) while a
/// full-screen ad is on screen and runs at scale 1 after it.
///
/// Lifetime: a persistent component made with the save store's managers; it wakes after the store, moves to the top
/// of the hierarchy and survives scene loads; a second copy destroys its own object. One second after the SDK
/// reports initialised (or after waking, when it already is) it loads the banner and starts the countdown. Without
/// the SDK both availabilities read false and requests only report false. Main thread only.
namespace Advertising {

class AdsManager final : public Component {
public:
    using RewardedVideoId = Advertising::RewardedVideoId;

    static constexpr int ExecutionOrder = 10'050;

    ~AdsManager() override;

    /// The live service; null before it woke and after it went.
    static AdsManager* Instance();

    /// The callbacks of every rewarded-video offer. Made on first use and kept for the run, across scenes.
    static RewardedVideoCallbacks& RewardedVideoEvents();

    template <class Owner>
    static void AddListener(const RewardedVideoId& id, Owner* owner, void (Owner::*member)(bool)) {
        RewardedVideoEvents().Add(id, owner, member);
    }
    template <class Owner, class Callback>
        requires std::is_invocable_v<Callback, bool>
    static void AddListener(const RewardedVideoId& id, Owner* owner, Callback&& callback) {
        RewardedVideoEvents().Add(id, owner, std::forward<Callback>(callback));
    }
    template <class Owner, class Callback>
    static void AddListener(RewardedVideo placement, std::string key, Owner* owner, Callback&& callback) {
        AddListener(RewardedVideoId(placement, std::move(key)), owner, std::forward<Callback>(callback));
    }
    template <class Owner>
    static void RemoveListener(const RewardedVideoId& id, Owner* owner, void (Owner::*member)(bool)) {
        RewardedVideoEvents().Remove(id, owner, member);
    }
    /// Removes every callback the owner added under the id.
    static void RemoveListener(const RewardedVideoId& id, const void* owner) {
        RewardedVideoEvents().Remove(id, owner);
    }
    template <class Owner>
    static void RemoveListener(RewardedVideo placement, std::string key, Owner* owner, void (Owner::*member)(bool)) {
        RemoveListener(RewardedVideoId(placement, std::move(key)), owner, member);
    }

    /// The SDK is initialised and has an interstitial, the countdown ran out and is not paused, and no-ads is off.
    bool InterstitialAvailable() const;
    /// The SDK is initialised and has a rewarded video; no-ads does not matter.
    bool RewardedAvailable() const;

    /// Shows an interstitial when one is available; otherwise does nothing.
    void TryToShowInterstitialAd(Interstitial placement);
    /// Asks the SDK for a video; the outcome reaches the callbacks of (placement, key) later, never during this call.
    void TryToShowRewardedAd(RewardedVideo placement, const std::string& key = "");

    /// Reach the SDK only once it reported the banner loaded.
    void ShowBanner();
    void HideBanner();

    static void StopTimeScale();
    static void RestoreTimeScale();

    /// The interstitial countdown; none before the ad logic started, or for good with no-ads at that moment.
    const std::optional<Timer>& InterstitialTimer() const { return _interstitialTimer; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine StartAdLogic();
    void OnSdkInitialized();
    void Subscribe();
    void Unsubscribe();

    void OnBannerLoaded();
    void OnTabBarShown(bool active);
    void OnNoAdsBought();
    void ShowOrHideBanner(bool tabBarActive);

    void OnInterstitialShown();
    void OnInterstitialEnded();

    void OnRewardedStarted();
    void OnRewardedRewarded();
    void OnRewardedClosed();
    void OnRewardedShowFailed();
    /// The outcome of the video of `_lastRv`, once; a later one for the same video is dropped.
    void ReportOutcome(bool success);
    /// Reports a held close as false, unless the reward came meanwhile.
    void SettleHeldClose(unsigned video);
    /// Reports an outcome on a later frame, for requests that never reach the SDK.
    void ReportLater(RewardedVideoId id, bool success);

    void RestartTimer(float duration);
    bool NoAds() const;

    bool _rvSeen = false;
    bool _bannerLoaded = false;
    RewardedVideoId _lastRv;
    // The placement of the last interstitial asked for, named when its page shows.
    Interstitial _lastInterstitial = Interstitial::LevelCompleted;
    std::optional<Timer> _interstitialTimer;
    bool _firstInstallTimerExpired = false;
    PlayerSave* _playerSave = nullptr;

    // One video at a time: counted per request, so a held close knows whether its video is still the current one.
    unsigned _video = 0;
    bool _rvOnScreen = false;
    bool _rvReported = true;
    bool _closeHeld = false;
    bool _adLogicStarted = false;
    // Follows the tab bar's every show and hide; this service outlives the scenes that hold the bar.
    bool _tabBarActive = false;
};

}  // namespace Advertising

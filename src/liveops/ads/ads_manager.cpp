/*
 * Runs banners, interstitials and rewarded videos over the SDK bridge. Awake subscribes to the
 * SDK's events, and a routine started once the SDK is ready loads the ads and creates the
 * interstitial timer. An interstitial shows only when that timer has run out; asking for an ad
 * pauses it, and the ad's end restarts it. Showing an ad stops game time. A rewarded video's
 * reward, close and failure events are reduced to one reported outcome, whichever order they come
 * in. Buying no ads ends banners and interstitials but leaves rewarded videos.
 */
#include "liveops/ads/ads_manager.h"

#include "core/persistent_singleton.h"
#include "core/remote/dvr.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "platform/log.h"
#include "sdk/core/kivo_plumo.h"
#include "ui/tab_bar/tab_bar.h"

namespace Advertising {
namespace {

using KivoGames::KivoPlumo::AdInfo;
using KivoGames::KivoPlumo::Events;
using KivoGames::KivoPlumo::KivoBridge;
using KivoGames::KivoPlumo::KivoPlumo;
using KivoGames::KivoPlumo::VideoAdReward;
using Singleton = PersistentSingleton<AdsManager>;

/// The bridge once the SDK is initialised; null before.
KivoBridge* ReadyBridge() {
    KivoBridge* bridge = KivoPlumo::Bridge();
    return bridge && bridge->IsInitialized() ? bridge : nullptr;
}

void Report(const RewardedVideoId& id, bool success) {
    if (success) Log::Info("Rewarded video paid: {}", id.ToString());
    if (!AdsManager::RewardedVideoEvents().Report(id, success))
        Log::Warning("No callbacks for rewardedVideo {}", id.ToString());
}

}  // namespace

AdsManager::~AdsManager() { Singleton::Release(*this); }

AdsManager* AdsManager::Instance() { return Singleton::Get(); }

// Static, so callbacks can be registered before a manager exists and outlive it.
RewardedVideoCallbacks& AdsManager::RewardedVideoEvents() {
    static RewardedVideoCallbacks callbacks;
    return callbacks;
}

void AdsManager::Awake() {
    // A second manager fails the claim and stops before subscribing to anything.
    if (!Singleton::Claim(*this)) return;
    _playerSave = &SaveLoadManager::Instance().playerSave;
    if (ReadyBridge())
        OnSdkInitialized();
    else
        Events::onInitialized.Add(this, &AdsManager::OnSdkInitialized);
    Subscribe();
}

void AdsManager::OnDestroy() {
    // Only the instance that holds the claim has subscribed, so a duplicate has nothing to undo.
    if (Instance() != this) return;
    Events::onInitialized.Remove(this, &AdsManager::OnSdkInitialized);
    Unsubscribe();
}

void AdsManager::Subscribe() {
    Events::onBannerAdLoadedEvent.Add(this, [this](const AdInfo&) { OnBannerLoaded(); });
    TabBarTool::TabBar::OnTabBarShown.Add(this, &AdsManager::OnTabBarShown);
    Events::onInterstitialAdShowSucceededEvent.Add(this, [this](const AdInfo&) { OnInterstitialShown(); });
    Events::onInterstitialAdClosedEvent.Add(this, [this](const AdInfo&) { OnInterstitialEnded(); });
    Events::onInterstitialAdShowFailedEvent.Add(this, [this](const AdInfo&) { OnInterstitialEnded(); });
    Events::onRewardedVideoAdStartedEvent.Add(this, [this](const AdInfo&) { OnRewardedStarted(); });
    Events::onRewardedVideoAdClosedEvent.Add(this, [this](const AdInfo&) { OnRewardedClosed(); });
    Events::onRewardedVideoAdRewardedEvent.Add(this,
                                               [this](const VideoAdReward&, const AdInfo&) { OnRewardedRewarded(); });
    Events::onRewardedVideoAdShowFailedEvent.Add(this, [this](const AdInfo&) { OnRewardedShowFailed(); });
    PlayerSave::OnNoAdsBought.Add(this, &AdsManager::OnNoAdsBought);
}

// Must mirror Subscribe. Lambdas cannot be named again for removal, so they go by their owner with
// RemoveAll; methods go by Remove.
void AdsManager::Unsubscribe() {
    Events::onBannerAdLoadedEvent.RemoveAll(this);
    TabBarTool::TabBar::OnTabBarShown.Remove(this, &AdsManager::OnTabBarShown);
    Events::onInterstitialAdShowSucceededEvent.RemoveAll(this);
    Events::onInterstitialAdClosedEvent.RemoveAll(this);
    Events::onInterstitialAdShowFailedEvent.RemoveAll(this);
    Events::onRewardedVideoAdStartedEvent.RemoveAll(this);
    Events::onRewardedVideoAdClosedEvent.RemoveAll(this);
    Events::onRewardedVideoAdRewardedEvent.RemoveAll(this);
    Events::onRewardedVideoAdShowFailedEvent.RemoveAll(this);
    PlayerSave::OnNoAdsBought.Remove(this, &AdsManager::OnNoAdsBought);
}

void AdsManager::OnSdkInitialized() {
    // Reached directly from Awake or through the event; later calls do nothing, so the routine
    // starts once.
    if (std::exchange(_adLogicStarted, true)) return;
    StartRoutine(StartAdLogic());
}

Routine AdsManager::StartAdLogic() {
    co_await Wait::Seconds(1);
    // Looked up after the wait instead of being carried across it.
    KivoBridge* bridge = ReadyBridge();
    if (!bridge) co_return;
    bridge->LoadHighValueRewardedVideoAd();
    // Rewarded videos are loaded before this check because owners of no ads keep them. For those
    // players no timer is created, which alone makes InterstitialAvailable false.
    if (NoAds()) co_return;
    bridge->LoadBanner(KivoGames::KivoPlumo::BannerSize::BANNER, KivoGames::KivoPlumo::BannerPosition::BOTTOM,
                       std::nullopt, glm::vec4(0));
    bridge->LoadHighValueInterstitial();
    const float savedDelay = _playerSave->timeToStartInterstitialAds;
    _firstInstallTimerExpired = savedDelay <= 0;
    // The longer wait wins: with an interval of 60, a saved delay of 120 gives 120, and a saved 0
    // gives 60 with the first delay already counted as over.
    _interstitialTimer.emplace(std::max(savedDelay, static_cast<float>(DVR::IsInterval().Value())));
}

// Until the first delay has run out, the time left is copied to the save each frame, so the next
// session resumes from it. After that the timer still runs but the save is left alone.
void AdsManager::Update() {
    if (!_interstitialTimer || NoAds()) return;
    _interstitialTimer->Update();
    if (_firstInstallTimerExpired) return;
    float remaining = _interstitialTimer->RemainingTime();
    if (remaining <= 0 && !_interstitialTimer->Paused()) {
        _firstInstallTimerExpired = true;
        remaining = 0;
    }
    // Not marked dirty: the delay left reaches the disk whenever the player section is next saved.
    _playerSave->timeToStartInterstitialAds = remaining;
}

bool AdsManager::NoAds() const { return _playerSave && _playerSave->NoAds(); }

bool AdsManager::InterstitialAvailable() const {
    const KivoBridge* bridge = ReadyBridge();
    if (!bridge || !(bridge->IsHighValueInterstitialAvailable() || bridge->IsInterstitialAvailable())) return false;
    // A paused timer means an ad has been asked for and has not ended, so a second request is
    // refused even at zero.
    return _interstitialTimer && _interstitialTimer->RemainingTime() <= 0 && !_interstitialTimer->Paused() && !NoAds();
}

bool AdsManager::RewardedAvailable() const {
    const KivoBridge* bridge = ReadyBridge();
    return bridge && (bridge->IsHighValueRewardedVideoAdAvailable() || bridge->IsRewardedVideoAdAvailable());
}

void AdsManager::TryToShowInterstitialAd(Interstitial placement) {
    if (NoAds() || !InterstitialAvailable()) return;
    // Stays paused until OnInterstitialEnded puts a new timer in its place.
    _interstitialTimer->Pause();
    _lastInterstitial = placement;
    KivoBridge& bridge = *ReadyBridge();
    const std::string name(Name(placement));
    if (bridge.IsHighValueInterstitialAvailable() && DVR::HighValueAdIs().Value())
        bridge.ShowHighValueInterstitial(name);
    else
        bridge.ShowInterstitial(name);
}

void AdsManager::OnInterstitialShown() {
    Log::Info("Interstitial shown: {}", Name(_lastInterstitial));
    StopTimeScale();
}

void AdsManager::OnInterstitialEnded() {
    // Replaces the paused timer with one of the full interval, after a failure to show as well as
    // after a close.
    if (_interstitialTimer) _interstitialTimer.emplace(static_cast<float>(DVR::IsInterval().Value()));
    RestoreTimeScale();
}

void AdsManager::TryToShowRewardedAd(RewardedVideo placement, const std::string& key) {
    RewardedVideoId id(placement, key);
    if (!RewardedAvailable() || _rvOnScreen) {
        Log::Info("No rewarded video can be shown for {}", id.ToString());
        // The refusal is posted, so the callbacks do not run inside the caller's own request.
        // `_lastRv` is untouched, since a video on screen still reports under it.
        ReportLater(std::move(id), false);
        return;
    }
    // A close still held for the video before is settled now: its reward can no longer come.
    if (_closeHeld) SettleHeldClose(_video);
    // Set only after the held close is settled, because that report reads `_lastRv`.
    _lastRv = std::move(id);
    // Numbers the request so that a settle posted for an earlier video can be told apart: one
    // posted for video 3 does nothing once this is 4.
    ++_video;
    _rvSeen = false;
    _rvReported = false;
    if (_interstitialTimer) _interstitialTimer->Pause();
    KivoBridge& bridge = *ReadyBridge();
    const std::string name(Name(placement));
    if (bridge.IsHighValueRewardedVideoAdAvailable() && DVR::HighValueAdRv().Value())
        bridge.ShowHighValueRewardedVideoAd(name);
    else
        bridge.ShowRewardedVideoAd(name);
}

void AdsManager::OnRewardedStarted() {
    Log::Info("Rewarded video shown: {}", _lastRv.ToString());
    _rvSeen = false;
    _rvOnScreen = true;
    StopTimeScale();
    // Already paused by the request, but a late close or the start routine may have put in a new
    // timer since.
    if (_interstitialTimer) _interstitialTimer->Pause();
}

// Works on either side of the close. If the reward comes first, the close sees `_rvSeen` and holds
// nothing; if the close came first, clearing `_closeHeld` cancels its pending false before true is
// reported.
void AdsManager::OnRewardedRewarded() {
    _rvSeen = true;
    _closeHeld = false;
    ReportOutcome(true);
    RestartTimer(static_cast<float>(DVR::RvCooldown().Value()));
    RestoreTimeScale();
}

void AdsManager::OnRewardedClosed() {
    _rvOnScreen = false;
    if (!_rvSeen && !_rvReported && !_closeHeld) {
        // The SDK posts its events in the order the provider raised them, and a provider may raise the close before
        // the reward: the false waits until this frame's posted events have run.
        _closeHeld = true;
        // The manager may be destroyed before this runs, so its id is tested before `this` is
        // used.
        World::Current().Post([alive = Id(), video = _video, this] {
            if (alive.IsAlive()) SettleHeldClose(video);
        });
    }
    // When the close precedes the reward this starts the plain interval, and OnRewardedRewarded
    // then replaces it with the cooldown.
    RestartTimer(static_cast<float>(_rvSeen ? DVR::RvCooldown().Value() : DVR::IsInterval().Value()));
    RestoreTimeScale();
}

void AdsManager::OnRewardedShowFailed() {
    _rvOnScreen = false;
    // Drops a held close, so that its posted settle does not bring a second outcome.
    _closeHeld = false;
    ReportOutcome(false);
    RestartTimer(static_cast<float>(DVR::IsInterval().Value()));
    RestoreTimeScale();
}

// Called by the posted job, or early by the next request. Whichever comes first clears the flag,
// and the other finds nothing to do.
void AdsManager::SettleHeldClose(unsigned video) {
    if (!_closeHeld || video != _video) return;
    _closeHeld = false;
    if (!_rvSeen) ReportOutcome(false);
}

void AdsManager::ReportOutcome(bool success) {
    // The first outcome wins; the flag is lowered only by the next accepted request.
    if (std::exchange(_rvReported, true)) {
        Log::Info("A second outcome of the rewarded video {} was dropped", _lastRv.ToString());
        return;
    }
    Report(_lastRv, success);
}

void AdsManager::ReportLater(RewardedVideoId id, bool success) {
    // Carries its own copy of the id and no `this`, so it depends neither on `_lastRv` nor on the
    // manager still existing.
    World::Current().Post([id = std::move(id), success] { Report(id, success); });
}

// While the first delay is running, a video only pauses it: with 300 seconds left and a cooldown
// of 60, the timer resumes at 300. Once that delay is over, a new timer of 60 takes its place.
void AdsManager::RestartTimer(float duration) {
    if (!_interstitialTimer) return;
    if (_firstInstallTimerExpired)
        _interstitialTimer.emplace(duration);
    else
        _interstitialTimer->Play();
}

void AdsManager::OnBannerLoaded() {
    _bannerLoaded = true;
    // The tab bar may have changed before the banner loaded, when showing and hiding did nothing,
    // so its last known state is applied now.
    ShowOrHideBanner(_tabBarActive);
}

void AdsManager::OnTabBarShown(bool active) {
    _tabBarActive = active;
    ShowOrHideBanner(active);
}

void AdsManager::ShowOrHideBanner(bool tabBarActive) {
    if (tabBarActive || NoAds())
        HideBanner();
    else
        ShowBanner();
}

void AdsManager::ShowBanner() {
    if (KivoBridge* bridge = ReadyBridge(); bridge && _bannerLoaded) bridge->ShowBanner();
}

void AdsManager::HideBanner() {
    if (KivoBridge* bridge = ReadyBridge(); bridge && _bannerLoaded) bridge->HideBanner();
}

void AdsManager::OnNoAdsBought() {
    // The timer may remain, but Update and InterstitialAvailable both check NoAds.
    if (KivoBridge* bridge = ReadyBridge()) bridge->DestroyBanner();
}

void AdsManager::StopTimeScale() { Time::SetTimeScale(0); }

// Sets 1 whatever the scale was before the ad, also when the ad failed and time was never stopped.
void AdsManager::RestoreTimeScale() { Time::SetTimeScale(1); }

}  // namespace Advertising

/*
 * Stands between the game and the ads facade in both directions. Facade events are relayed to the
 * static hub events, with each ad's info converted to the game's type and tagged with its format;
 * calls from the game go through the bridge to the facade. The bridge holds no facade until
 * `MarkInitialized` hands it one, which is also when a banner load asked for earlier is carried
 * out. The hub's events are static and outlive a facade, so relays and listeners have to be taken
 * off explicitly at shutdown.
 */
#include "sdk/core/kivo_plumo.h"

#include "sdk/ads/ads_facade.h"

namespace KivoGames::KivoPlumo {
namespace {

// Its address is the owner key under which the relays are added and later removed; the value is
// never read.
int hookOwner = 0;

// `PlacementType` is not passed on, so it stays `Default` for every relayed ad.
AdInfo Info(const Kivo::Sdk::Ads::AdInfo& info, AdType type) { return AdInfo{info.AdUnitId, type}; }

}  // namespace

void Events::Hook(Kivo::Sdk::Ads::IAdverts& adverts) {
    using Kivo::Sdk::Ads::AdInfo;
    // A format the facade lacks is null and gets no relays. Inside this function `AdInfo` names
    // the facade's type, and `Info` turns it into the hub's.
    if (auto* banner = adverts.Banner.get()) {
        banner->Loaded.Add(&hookOwner,
                           [](const AdInfo& info) { onBannerAdLoadedEvent.Raise(Info(info, AdType::Banner)); });
        banner->LoadFailed.Add(&hookOwner,
                               [](const AdInfo& info) { onBannerAdLoadFailedEvent.Raise(Info(info, AdType::Banner)); });
    }
    if (auto* interstitial = adverts.Interstitial.get()) {
        interstitial->AvailabilityChanged.Add(&hookOwner, [](bool available, const AdInfo& info) {
            // The hub has no event for an interstitial becoming unavailable, so that change is
            // dropped; the rewarded relay below passes both values on.
            if (available) onInterstitialAdReadyEvent.Raise(Info(info, AdType::Interstitial));
        });
        interstitial->Shown.Add(&hookOwner, [](const AdInfo& info) {
            onInterstitialAdShowSucceededEvent.Raise(Info(info, AdType::Interstitial));
        });
        interstitial->ShowFailed.Add(&hookOwner, [](const AdInfo& info) {
            onInterstitialAdShowFailedEvent.Raise(Info(info, AdType::Interstitial));
        });
        interstitial->Hidden.Add(&hookOwner, [](const AdInfo& info) {
            onInterstitialAdClosedEvent.Raise(Info(info, AdType::Interstitial));
        });
    }
    if (auto* rewarded = adverts.Rewarded.get()) {
        rewarded->AvailabilityChanged.Add(&hookOwner, [](bool available, const AdInfo& info) {
            onRewardedVideoAvailabilityChangedEvent.Raise(available, Info(info, AdType::RewardedVideo));
        });
        rewarded->Shown.Add(&hookOwner, [](const AdInfo& info) {
            onRewardedVideoAdStartedEvent.Raise(Info(info, AdType::RewardedVideo));
        });
        rewarded->ShowFailed.Add(&hookOwner, [](const AdInfo& info) {
            onRewardedVideoAdShowFailedEvent.Raise(Info(info, AdType::RewardedVideo));
        });
        rewarded->Hidden.Add(&hookOwner, [](const AdInfo& info) {
            onRewardedVideoAdClosedEvent.Raise(Info(info, AdType::RewardedVideo));
        });
        rewarded->RewardEarned.Add(&hookOwner, [](const AdInfo& info, const Kivo::Sdk::Ads::AdReward& reward) {
            onRewardedVideoAdRewardedEvent.Raise(
                VideoAdReward{reward.Name, reward.Amount, reward.AdPlacementName.value_or("")},
                Info(info, AdType::RewardedVideo));
        });
    }
}

void Events::Unhook() {
    // The facade is found through `KivoPlumo::Ads()`, so this has to run before `SetAds(nullptr)`;
    // after that it would remove nothing.
    if (auto* adverts = KivoPlumo::Ads()) {
        if (adverts->Banner) {
            adverts->Banner->Loaded.RemoveAll(&hookOwner);
            adverts->Banner->LoadFailed.RemoveAll(&hookOwner);
        }
        // The cast gives both entries one pointer type, as a braced range requires. `RewardEarned`
        // is hooked for rewarded ads alone and is removed separately below.
        for (Kivo::Sdk::Ads::PolicyBasedFullScreenAds* ads :
             {static_cast<Kivo::Sdk::Ads::PolicyBasedFullScreenAds*>(adverts->Rewarded.get()),
              adverts->Interstitial.get()}) {
            if (!ads) continue;
            ads->AvailabilityChanged.RemoveAll(&hookOwner);
            ads->Shown.RemoveAll(&hookOwner);
            ads->ShowFailed.RemoveAll(&hookOwner);
            ads->Hidden.RemoveAll(&hookOwner);
        }
        if (adverts->Rewarded) adverts->Rewarded->RewardEarned.RemoveAll(&hookOwner);
    }
}

// Removes the game's own listeners too, which would otherwise stay on the static events into the
// next start. An event added to the hub needs its line here.
void Events::ClearAll() {
    onInitialized.Clear();
    onRewardedVideoAdClosedEvent.Clear();
    onRewardedVideoAvailabilityChangedEvent.Clear();
    onRewardedVideoAdStartedEvent.Clear();
    onRewardedVideoAdRewardedEvent.Clear();
    onRewardedVideoAdShowFailedEvent.Clear();
    onRewardedVideoAdClickedEvent.Clear();
    onInterstitialAdReadyEvent.Clear();
    onInterstitialAdLoadFailedEvent.Clear();
    onInterstitialAdShowSucceededEvent.Clear();
    onInterstitialAdShowFailedEvent.Clear();
    onInterstitialAdClickedEvent.Clear();
    onInterstitialAdOpenedEvent.Clear();
    onInterstitialAdClosedEvent.Clear();
    onBannerAdLeftApplicationEvent.Clear();
    onBannerAdScreenDismissedEvent.Clear();
    onBannerAdScreenPresentedEvent.Clear();
    onBannerAdClickedEvent.Clear();
    onBannerAdLoadFailedEvent.Clear();
    onBannerAdLoadedEvent.Clear();
}

void KivoBridge::ShowRewardedVideoAd(const std::string& placementName, const std::optional<std::string>&) {
    // `_isInitialized` is tested first because `_adverts` is null until `MarkInitialized`; the
    // other ad calls use the same order. The placement id is ignored, and just the placement name
    // is passed on.
    if (_isInitialized && _adverts->Rewarded) _adverts->Rewarded->ShowAd(placementName);
}

bool KivoBridge::IsRewardedVideoAdAvailable(const std::optional<std::string>&) const {
    return _isInitialized && _adverts->Rewarded && _adverts->Rewarded->IsAdAvailable();
}

bool KivoBridge::IsHighValueRewardedVideoAdAvailable() const {
    return _isInitialized && _adverts->Rewarded && _adverts->Rewarded->IsHighValueAdAvailable();
}

void KivoBridge::LoadBanner(BannerSize, BannerPosition position, const std::optional<std::string>& placementId,
                            glm::vec4) {
    // Position and placement id are captured by value, since the load may run long after this call
    // has returned. Size and background colour are not used.
    auto load = [this, position, placementId] {
        if (!_adverts->Banner) return;
        _adverts->Banner->SetPosition(position == BannerPosition::TOP ? Kivo::Sdk::Ads::BannerPosition::Top
                                                                      : Kivo::Sdk::Ads::BannerPosition::Bottom);
        _adverts->Banner->LoadAd(placementId.value_or(""));
    };
    if (_isInitialized) return load();
    // `exchange` sets the flag and returns its old value, so one load at most is queued. If TOP is
    // asked for and then BOTTOM, both before initialisation, the banner loads at the top.
    if (std::exchange(_bannerLoadWaits, true)) return;
    Initialized.Add(this, load);
}

void KivoBridge::ShowBanner(const std::optional<std::string>&) {
    if (_isInitialized && _adverts->Banner) _adverts->Banner->ShowAd();
}

void KivoBridge::HideBanner(const std::optional<std::string>&) {
    if (_isInitialized && _adverts->Banner) _adverts->Banner->HideAd();
}

void KivoBridge::DestroyBanner(const std::optional<std::string>&) {
    if (_isInitialized && _adverts->Banner) _adverts->Banner->DestroyAd();
}

void KivoBridge::ShowInterstitial(const std::string& placementName, const std::optional<std::string>&) {
    if (_isInitialized && _adverts->Interstitial) _adverts->Interstitial->ShowAd(placementName);
}

bool KivoBridge::IsInterstitialAvailable(const std::optional<std::string>&) const {
    return _isInitialized && _adverts->Interstitial && _adverts->Interstitial->IsAdAvailable();
}

bool KivoBridge::IsHighValueInterstitialAvailable() const {
    return _isInitialized && _adverts->Interstitial && _adverts->Interstitial->IsHighValueAdAvailable();
}

void KivoBridge::MarkPreInitializationCompleted() {
    // The flag goes up before the event, so a listener that asks the bridge already gets true.
    _isPreInitializationCompleted = true;
    PreInitializationCompleted.Raise();
}

void KivoBridge::MarkInitialized(Kivo::Sdk::Ads::IAdverts* adverts) {
    // Pointer and flag must be in place before the events: a queued banner load runs inside
    // `Initialized.Raise()` and uses `_adverts` without a null check. The bridge's listeners run
    // before the hub's, so that load has been asked for by the time `onInitialized` is raised.
    _adverts = adverts;
    _isInitialized = true;
    Initialized.Raise();
    Events::onInitialized.Raise();
}

}  // namespace KivoGames::KivoPlumo

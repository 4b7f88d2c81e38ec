/*
 * Acts out loading and showing for three ad formats without an ad network. Rewarded and
 * interstitial ads share two templates: LoadFullScreen waits, sets the provider's loaded flag and
 * raises the result, and ShowFullScreen spends that flag on a new page whose events it turns into
 * the provider's. The banner differs: a successful load builds a hidden strip, which showing and
 * hiding then toggle until it is destroyed or a later load replaces it.
 */
#include "sdk/ads/dummy_providers.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "sdk/ads/dummy_pages.h"
#include "sdk/config/configuration.h"

namespace Kivo::Sdk::Ads::Dummy {

DummyAdsConfig ReadDummyAdsConfig() {
    if (!Configuration::Config::IsInitialized()) return {};
    return Configuration::Config::GetHandle<DummyAdsConfig>()->Config();
}

// Without the prompt the result can only be true, so a failed load has to come from the prompt's
// answer.
Task<bool> SimulatedLoad(std::string adUnitId, std::string formatName, float seconds, bool showPrompt,
                         CancellationToken token) {
    if (showPrompt) co_return co_await LoadAdPromptContainer::Show(adUnitId, formatName, seconds);
    co_await Tasks::Delay(seconds, token);
    co_return true;
}

namespace {

/// Loads the one ad of a full-screen provider; raises loaded or load-failed.
template <class Provider>
Task<bool> LoadFullScreen(Provider& provider, bool& loaded, std::string adUnitId, const char* format, float seconds,
                          CancellationToken token) {
    // An ad already held answers at once: no wait, no prompt and no second loaded event.
    if (loaded) co_return true;
    const bool ok = co_await SimulatedLoad(adUnitId, format, DummyAdsConfig::Duration(seconds),
                                           ReadDummyAdsConfig().ShowAdPrompts, token);
    // The load is not tied to a placement, so its info carries none; the show supplies one.
    const AdInfo info{adUnitId, std::nullopt};
    if (ok) {
        // Set before the event, so that a handler which shows the ad straight away finds it
        // loaded.
        loaded = true;
        provider.AdLoaded.Raise(info);
    } else {
        provider.AdLoadFailed.Raise(info);
    }
    co_return loaded;
}

/// Shows the loaded ad's page and raises shown; when the page closes raises hidden and hands the page to `closed`,
/// or raises show-failed if it could not show. A page ends the show once, whichever comes first. Without a loaded
/// ad only show-failed is raised.
template <class Page, class Provider, class Closed>
void ShowFullScreen(Provider& provider, bool& loaded, const AdInfo& info, Closed closed) {
    if (!loaded) {
        provider.AdShowFailed.Raise(info);
        return;
    }
    Page& page = Page::Create();
    page.SetAdInfo(info);
    // Both handlers outlive this call, so they share the flag through the pointer. The first to
    // run flips it and reports. On a rewarded page a failure is followed by a close: FailedToShow
    // turns false into true and raises show-failed, then Closed reads true and returns, so neither
    // hidden nor a reward follows.
    auto outcome = std::make_shared<bool>(false);
    page.FailedToShow.Add(&provider, [&provider, outcome, info] {
        if (!std::exchange(*outcome, true)) provider.AdShowFailed.Raise(info);
    });
    page.Closed.Add(&provider, [&provider, outcome, info, &page, closed] {
        if (std::exchange(*outcome, true)) return;
        provider.AdHidden.Raise(info);
        closed(page);
    });
    // Cleared before shown is raised: a handler that starts the next load there would otherwise
    // find the flag still set and get true without loading.
    loaded = false;
    provider.AdShown.Raise(info);
}

}  // namespace

Task<void> DummyRewardedAdProvider::InitializeAsync() { return Tasks::Completed(); }

Task<bool> DummyRewardedAdProvider::LoadAdAsync(std::string adUnitId) {
    return LoadFullScreen(*this, _isAdLoaded, std::move(adUnitId), "Rewarded",
                          ReadDummyAdsConfig().RewardedLoadDurationInSeconds, _lifetime.Token());
}

void DummyRewardedAdProvider::ShowAd(const std::string& adUnitId, const std::string& placementName) {
    const AdInfo info{adUnitId, placementName};
    ShowFullScreen<DummyRewardedAd>(*this, _isAdLoaded, info, [this, info](DummyRewardedAd& page) {
        // The reward is read at closing time, because the tester grants it while the page is up. A
        // page closed without a grant raises hidden alone.
        if (page.Reward()) AdRewardEarned.Raise(info, *page.Reward());
    });
}

Task<void> DummyInterstitialAdProvider::InitializeAsync() { return Tasks::Completed(); }

Task<bool> DummyInterstitialAdProvider::LoadAdAsync(std::string adUnitId) {
    return LoadFullScreen(*this, _isAdLoaded, std::move(adUnitId), "Interstitial",
                          ReadDummyAdsConfig().InterstitialLoadDurationInSeconds, _lifetime.Token());
}

void DummyInterstitialAdProvider::ShowAd(const std::string& adUnitId, const std::string& placementName) {
    ShowFullScreen<DummyInterstitialAd>(*this, _isAdLoaded, {adUnitId, placementName}, [](DummyInterstitialAd&) {});
}

Task<void> DummyBannerAdProvider::InitializeAsync() { return Tasks::Completed(); }

Task<bool> DummyBannerAdProvider::LoadAdAsync(std::string adUnitId, std::string placementName, BannerStyle style) {
    return Load(std::move(adUnitId), std::move(placementName), style, _lifetime.Token());
}

Task<bool> DummyBannerAdProvider::Load(std::string adUnitId, std::string placementName, BannerStyle style,
                                       CancellationToken token) {
    const AdInfo info{adUnitId, placementName};
    const DummyAdsConfig config = ReadDummyAdsConfig();
    const bool ok = co_await SimulatedLoad(
        adUnitId, "Banner", DummyAdsConfig::Duration(config.BannerLoadDurationInSeconds), config.ShowAdPrompts, token);
    // A failed load leaves here before the old banner is touched, so a strip already on screen
    // stays.
    if (!ok) {
        AdLoadFailed.Raise(info);
        co_return false;
    }
    if (_instantiatedBannerAd) Destroy(_instantiatedBannerAd->GetObject());
    DummyBannerAd& banner = DummyBannerAd::Create();
    World::Current().KeepAcrossScenes(banner.GetObject());
    banner.BannerClicked.Add(this, [this, info] { AdClicked.Raise(info); });
    // Must precede SetAdStyle, which reaches the new strip through this reference.
    _instantiatedBannerAd = &banner;
    SetAdStyle(adUnitId, style);
    // Hidden before loaded is raised: a handler may call ShowAd at once, and hiding afterwards
    // would undo that.
    banner.GetObject().SetActive(false);
    AdLoaded.Raise(info);
    co_return true;
}

void DummyBannerAdProvider::ShowAd(const std::string&) {
    if (_instantiatedBannerAd) _instantiatedBannerAd->GetObject().SetActive(true);
}

void DummyBannerAdProvider::HideAd(const std::string&) {
    if (_instantiatedBannerAd) _instantiatedBannerAd->GetObject().SetActive(false);
}

void DummyBannerAdProvider::DestroyAd(const std::string&) {
    if (_instantiatedBannerAd) Destroy(_instantiatedBannerAd->GetObject());
    _instantiatedBannerAd = nullptr;
}

// The style is remembered even with no banner, but the next successful load overwrites it with its
// own.
void DummyBannerAdProvider::SetAdStyle(const std::string&, const BannerStyle& style) {
    _currentStyle = style;
    if (_instantiatedBannerAd) _instantiatedBannerAd->SetBannerStyle(style);
}

// A missing or hidden banner, including one under an inactive parent, gives a default rectangle.
AdRect DummyBannerAdProvider::GetAdRect(const std::string&) const {
    if (!_instantiatedBannerAd || !_instantiatedBannerAd->GetObject().ActiveInHierarchy()) return {};
    return _instantiatedBannerAd->GetBannerRect();
}

}  // namespace Kivo::Sdk::Ads::Dummy

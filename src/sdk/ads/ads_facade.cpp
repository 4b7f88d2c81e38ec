/*
 * Keeps ads loaded and turns the providers' callbacks into events for listeners. For a full-screen
 * format control runs in a circle: a waterfall fills `_loaded`, a show uses it, and the provider's
 * hidden or failed callback empties it and starts the next waterfall, with `_loading` admitting
 * one loop at a time. The banner loads only on request, and `_adShowIsPending` carries a show
 * request over to the load that can meet it.
 */
#include "sdk/ads/ads_facade.h"

#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "sdk/ads/ad_waterfall.h"

namespace Kivo::Sdk::Ads {

void EventPoster::Post(std::function<void()> work) {
    if (!World::Exists()) return work();
    // The queue gets only a weak reference, so work whose poster has been destroyed by the time it
    // runs is dropped, and the `this` it captured stays untouched.
    World::Current().Post([alive = std::weak_ptr<bool>(_alive), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

PolicyBasedFullScreenAds::PolicyBasedFullScreenAds(IFullScreenAdProvider& provider, ReadConfig readConfig,
                                                   std::string formatName)
    : _provider(provider),
      _readConfig(std::move(readConfig)),
      _formatName(std::move(formatName)),
      _logger(Logging::LoggerFactory::Create("Kivo.Sdk.Ads." + _formatName)) {
    _provider.AdShown.Add(this, [this](const AdInfo& info) { _poster.Post([this, info] { Shown.Raise(info); }); });
    _provider.AdShowFailed.Add(this, [this](const AdInfo& info) {
        // Emptying the slot first queues AvailabilityChanged ahead of ShowFailed, so a listener
        // told of the failure has already heard that the ad is gone.
        Consumed();
        _poster.Post([this, info] { ShowFailed.Raise(info); });
    });
    _provider.AdHidden.Add(this, [this](const AdInfo& info) {
        Consumed();
        _poster.Post([this, info] { Hidden.Raise(info); });
    });
}

PolicyBasedFullScreenAds::~PolicyBasedFullScreenAds() {
    _lifetime.Cancel();
    _provider.AdShown.RemoveAll(this);
    _provider.AdShowFailed.RemoveAll(this);
    _provider.AdHidden.RemoveAll(this);
}

Task<void> PolicyBasedFullScreenAds::Initialize() {
    co_await _provider.InitializeAsync();
    StartWaterfall();
}

void PolicyBasedFullScreenAds::StartWaterfall() {
    // The flag stays set through the 30 s waits between runs, so a request arriving meanwhile
    // leaves the loop already going to serve it.
    if (_loading) return;
    _loading = true;
    _run = KeepOneLoaded(_lifetime.Token());
}

Task<void> PolicyBasedFullScreenAds::KeepOneLoaded(CancellationToken lifetime) {
    for (;;) {
        // The configuration is read anew for each run, so a change made during one run counts from
        // the next.
        const auto loaded = co_await RunWaterfall(
            _readConfig(), [this](const std::string& unit) { return _provider.LoadAdAsync(unit); });
        if (loaded) {
            _loaded = loaded;
            _loading = false;
            // Availability is asked when the event is raised, not when the load ended, so an ad
            // used up in between is not announced as available.
            _poster.Post([this, info = AdInfo{loaded->AdUnitId, std::nullopt}] {
                AvailabilityChanged.Raise(IsAdAvailable(), info);
            });
            co_return;
        }
        _logger->LogWarning("No " + _formatName + " ad loaded; trying again in 30 s");
        co_await Tasks::Delay(RetryAfterEmptyRunSeconds, lifetime);
    }
}

void PolicyBasedFullScreenAds::Consumed() {
    const bool wasAvailable = _loaded.has_value();
    // The unit id is copied before the reset, as the event still has to name the ad that went.
    const AdInfo info{_loaded ? _loaded->AdUnitId : "", std::nullopt};
    _loaded.reset();
    if (wasAvailable) _poster.Post([this, info] { AvailabilityChanged.Raise(false, info); });
    StartWaterfall();
}

void PolicyBasedFullScreenAds::ShowAd(const std::string& placementName) {
    // An ad the provider can no longer show counts as missing too: Consumed drops it and starts
    // loading another. The failure then carries the placement but an empty unit id.
    if (!IsAdAvailable()) {
        _logger->LogWarning("Ad show failed: no " + _formatName + " ad is loaded");
        Consumed();
        _poster.Post([this, info = AdInfo{"", placementName}] { ShowFailed.Raise(info); });
        return;
    }
    _logger->LogInfo("Requesting ShowAd from the Ad Provider. Ad Id:" + _loaded->AdUnitId);
    // `_loaded` stays set during the show; the hidden or failed callback clears it.
    _provider.ShowAd(_loaded->AdUnitId, placementName);
}

bool PolicyBasedFullScreenAds::IsAdAvailable() const { return _loaded && _provider.CanShowAd(_loaded->AdUnitId); }

bool PolicyBasedFullScreenAds::IsHighValueAdAvailable() const { return IsAdAvailable() && _loaded->IsHighValue; }

RewardedAds::RewardedAds(IRewardedAdProvider& provider, ReadConfig readConfig)
    : PolicyBasedFullScreenAds(provider, std::move(readConfig), "Rewarded"), _rewarded(provider) {
    provider.AdRewardEarned.Add(this, [this](const AdInfo& info, const AdReward& reward) {
        _poster.Post([this, info, reward] { RewardEarned.Raise(info, reward); });
    });
}

RewardedAds::~RewardedAds() { _rewarded.AdRewardEarned.RemoveAll(this); }

PolicyBasedBannerAdProvider::~PolicyBasedBannerAdProvider() { _lifetime.Cancel(); }

PolicyBasedBannerAdProvider::PolicyBasedBannerAdProvider(IBannerAdProvider& provider, ReadConfig readConfig)
    : _adProvider(provider), _readConfig(std::move(readConfig)) {
    // The style is taken from the configuration just this once; later loads leave `_adStyle`
    // alone, so a position set meanwhile is kept.
    _adStyle = _readConfig().DefaultBannerStyle;
}

Task<void> PolicyBasedBannerAdProvider::Initialize() {
    co_await _adProvider.InitializeAsync();
    _isInitialized = true;
}

void PolicyBasedBannerAdProvider::LoadAd(std::string placementName) {
    // The name is replaced even while a load runs, so that load's remaining attempts and its final
    // event use the newest placement.
    _adLoadPlacementName = std::move(placementName);
    if (_load && !_load.IsDone()) return;
    _load = Load(_lifetime.Token());
}

Task<void> PolicyBasedBannerAdProvider::Load(CancellationToken) {
    const BannerWaterfallConfig config = _readConfig();
    const auto loaded = co_await RunWaterfall(config, [this](const std::string& unit) -> Task<bool> {
        const bool ok = co_await _adProvider.LoadAdAsync(unit, _adLoadPlacementName, _adStyle);
        // A failed attempt's banner goes before the next attempt makes another.
        if (!ok) _adProvider.DestroyAd(unit);
        co_return ok;
    });
    // A pending show survives the failure and is honoured by the next load that succeeds.
    if (!loaded) {
        _poster.Post([this, info = AdInfo{"", _adLoadPlacementName}] { LoadFailed.Raise(info); });
        co_return;
    }
    _loadedAdConfig = loaded;
    _poster.Post([this, info = AdInfo{loaded->AdUnitId, _adLoadPlacementName}] { Loaded.Raise(info); });
    if (_adShowIsPending) {
        _adShowIsPending = false;
        _adProvider.ShowAd(loaded->AdUnitId);
    }
}

void PolicyBasedBannerAdProvider::ShowAd() {
    if (_loadedAdConfig && _adProvider.CanShowAd(_loadedAdConfig->AdUnitId)) {
        _adProvider.ShowAd(_loadedAdConfig->AdUnitId);
        return;
    }
    _adShowIsPending = true;
}

void PolicyBasedBannerAdProvider::HideAd() {
    if (!_isInitialized) return;
    if (_adShowIsPending) {
        _adShowIsPending = false;
        return;
    }
    if (_loadedAdConfig && _adProvider.CanShowAd(_loadedAdConfig->AdUnitId))
        _adProvider.HideAd(_loadedAdConfig->AdUnitId);
}

void PolicyBasedBannerAdProvider::DestroyAd() {
    // Cleared before the early return, so a load still in flight ends without showing its banner;
    // the load itself goes on.
    _adShowIsPending = false;
    if (!_loadedAdConfig) return;
    _adProvider.DestroyAd(_loadedAdConfig->AdUnitId);
    _loadedAdConfig.reset();
}

AdRect PolicyBasedBannerAdProvider::GetAdRect() const {
    if (!_isInitialized || !_loadedAdConfig) return {};
    return _adProvider.GetAdRect(_loadedAdConfig->AdUnitId);
}

void PolicyBasedBannerAdProvider::SetPosition(BannerPosition position) {
    // With no banner loaded the style is just stored, and the next load attempt picks it up.
    _adStyle.Position = position;
    OnBannerStyleChange();
}

void PolicyBasedBannerAdProvider::OnBannerStyleChange() {
    if (_loadedAdConfig) _adProvider.SetAdStyle(_loadedAdConfig->AdUnitId, _adStyle);
}

}  // namespace Kivo::Sdk::Ads

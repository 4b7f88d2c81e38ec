/*
 * Connects the game's ad providers to the ad network's callbacks, once as a template for rewarded
 * and interstitial ads and once for banners. A load runs through Load, DoLoadAsync and TryLoadAd:
 * the monitors prepare, the request goes out, and a Pending in _waitingLoads is settled by the
 * network's callback or by a timeout. Load then raises the outcome, after the monitors have had
 * their say. Shows, clicks and revenue travel the other way, from network callback to analytics
 * and provider events. Banners also keep a record per ad unit in _createdBanners, on which most of
 * their calls depend.
 */
#include "sdk/mediation/mediation_providers.h"

#include <cmath>

#include "sdk/mediation/kivo_sdk_analytics.h"
#include "sdk/mediation/vendors.h"

namespace Kivo::Sdk::Mediation {
namespace {

// The network writes "no placement" as an empty text; the game gets nullopt for it.
Ads::AdInfo InfoOf(const AdVendors::NetworkAdInfo& info) {
    return {info.adUnitId, info.placement.empty() ? std::nullopt : std::optional(info.placement)};
}

/// Ends every load that waits on the network's next answer of the format.
void End(std::vector<std::shared_ptr<Pending<bool>>>& waiting, bool loaded) {
    // The list is emptied before the first answer is set, so a load that starts in response joins
    // a fresh list: it neither disturbs this loop nor gets ended by an answer older than itself.
    for (const auto& load : std::exchange(waiting, {})) load->TrySet(loaded);
}

// Every position other than Top is placed at the bottom.
AdVendors::BannerAnchor AnchorOf(const Ads::BannerStyle& style) {
    return style.Position == Ads::BannerPosition::Top ? AdVendors::BannerAnchor::TopCenter
                                                      : AdVendors::BannerAnchor::BottomCenter;
}

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

template <class Interface, class Monitor>
MediationFullScreenAdProvider<Interface, Monitor>::MediationFullScreenAdProvider(
    std::shared_ptr<Logging::ILogger> logger, IMediationInitializer& initializer,
    std::unique_ptr<AdAnalytics> analytics, std::vector<Monitor*> monitors)
    : _logger(logger),
      _mediationInitializer(initializer),
      _analyticsController(std::move(analytics)),
      _monitors(std::move(monitors), logger) {}

template <class Interface, class Monitor>
MediationFullScreenAdProvider<Interface, Monitor>::~MediationFullScreenAdProvider() {
    _lifetime.Cancel();
    // The cast passes the address of the listener base, which can differ from this in a class with
    // several bases.
    if (_registered) Vendors::Network().RemoveListeners(static_cast<AdVendors::IFullScreenAdListener*>(this));
}

template <class Interface, class Monitor>
Task<void> MediationFullScreenAdProvider<Interface, Monitor>::InitializeAsync() {
    return Initialize(_lifetime.Token());
}

template <class Interface, class Monitor>
Task<void> MediationFullScreenAdProvider<Interface, Monitor>::Initialize(CancellationToken) {
    // The flag is set before the first wait, so repeated or overlapping calls register the
    // listener once. Registration also comes before the network's start, so no early callback is
    // missed. The three waits below run on every call, and a failure in one of them skips the rest
    // and reaches the caller.
    if (!_registered) {
        Vendors::Network().AddListener(Format, *this);
        _registered = true;
    }
    co_await _monitors.Initialize();
    co_await _analyticsController->Initialize();
    co_await _mediationInitializer.Initialize();
}

// Asks only the network. A monitor can still refuse the ad in ShowAd, so true here does not
// promise that the ad will show.
template <class Interface, class Monitor>
bool MediationFullScreenAdProvider<Interface, Monitor>::CanShowAd(const std::string& adUnitId) const {
    return Vendors::Network().IsReady(Format, adUnitId);
}

template <class Interface, class Monitor>
Task<bool> MediationFullScreenAdProvider<Interface, Monitor>::LoadAdAsync(std::string adUnitId) {
    return Load(std::move(adUnitId), _lifetime.Token());
}

// The public load events are raised here and not in the network callbacks, because a load the
// network reports as good can still be rejected by the monitors. On failure the monitors are told
// first that the load is used up, so a handler that loads again at once starts from a settled
// state.
template <class Interface, class Monitor>
Task<bool> MediationFullScreenAdProvider<Interface, Monitor>::Load(std::string adUnitId, CancellationToken lifetime) {
    const bool loaded = co_await DoLoadAsync(adUnitId, lifetime);
    if (loaded) {
        this->AdLoaded.Raise({adUnitId, std::nullopt});
    } else {
        _monitors.AdLoadConsumed(adUnitId);
        this->AdLoadFailed.Raise({adUnitId, std::nullopt});
    }
    co_return loaded;
}

template <class Interface, class Monitor>
Task<bool> MediationFullScreenAdProvider<Interface, Monitor>::DoLoadAsync(std::string adUnitId,
                                                                          CancellationToken lifetime) {
    auto answer = std::make_shared<Pending<bool>>();
    // Queued before the request goes out, since the network may answer from within its Load call
    // and that answer would otherwise find nobody waiting.
    _waitingLoads.push_back(answer);
    if (!co_await TryLoadAd(adUnitId, lifetime)) {
        std::erase(_waitingLoads, answer);
        co_return false;
    }
    // Three results are possible: true, false, or no value after LoadTimeoutSeconds. The time is
    // counted from here, so the monitors' preparation in TryLoadAd does not use it up.
    const std::optional<bool> loaded = co_await AwaitPending(answer, LoadTimeoutSeconds);
    // After an answer End has already emptied the list and this does nothing; after a timeout it
    // takes out the abandoned entry.
    std::erase(_waitingLoads, answer);
    if (!loaded) _logger->LogWarning("The network gave no answer on " + adUnitId + " in time; the load failed");
    if (!loaded.value_or(false)) co_return false;
    co_return co_await _monitors.ValidateAdLoadAsync(adUnitId);
}

// True means only that the request was handed over, not that an ad has loaded. Any exception, from
// a monitor or from the network, is logged and turned into false, so Load still reports a failed
// load instead of throwing.
template <class Interface, class Monitor>
Task<bool> MediationFullScreenAdProvider<Interface, Monitor>::TryLoadAd(std::string adUnitId, CancellationToken) {
    try {
        // Must finish before the network's Load, because monitors such as the header-bidding one
        // set parameters that the request has to carry.
        co_await _monitors.BeforeAdLoadAsync(adUnitId);
        AdVendors::IAdNetwork& network = Vendors::Network();
        network.SetExtraParameter(Format, adUnitId, "disable_auto_retries", "true");
        // Recorded before the request, so an answer that comes at once already has a started load
        // to belong to.
        _analyticsController->RegisterAdLoadStarted(adUnitId);
        network.Load(Format, adUnitId);
        co_return true;
    } catch (...) {
        _logger->LogError(
            IsRewarded ? "Exception while loading a rewarded ad." : "Exception while loading an interstitial ad.",
            std::current_exception());
        co_return false;
    }
}

// A refusal by the monitors ends here: the caller gets AdShowFailed, the load counts as used up
// and the network is not asked. Otherwise this returns right after the request, and the outcome
// comes later through OnAdDisplayed or OnAdDisplayFailed.
template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::ShowAd(const std::string& adUnitId,
                                                               const std::string& placementName) {
    if (!_monitors.ValidateAdCanShow(adUnitId)) {
        this->AdShowFailed.Raise({adUnitId, placementName});
        _monitors.AdLoadConsumed(adUnitId);
        return;
    }
    const std::string customData = _analyticsController->MakeFullScreenAdCustomData(adUnitId, placementName);
    // Started before Show, so the time in which the ad takes over the screen is covered from its
    // beginning.
    _analyticsController->StartTrackingAppKilledDuringAd(adUnitId);
    Vendors::Network().Show(Format, adUnitId, placementName, customData);
}

// Raises no event itself: it records the load and wakes the waiting loads, and Load raises
// AdLoaded once the monitors agree.
template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdLoaded(const std::string& adUnitId,
                                                                   const AdVendors::NetworkAdInfo& info) {
    _analyticsController->RegisterAdLoaded(adUnitId, &info);
    End(_waitingLoads, true);
}

template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdLoadFailed(const std::string& adUnitId,
                                                                       const AdVendors::NetworkErrorInfo& error) {
    _analyticsController->RegisterAdLoadFailed(adUnitId, &error);
    End(_waitingLoads, false);
}

template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdDisplayed(const std::string& adUnitId,
                                                                      const AdVendors::NetworkAdInfo& info) {
    // An ad is spent as soon as it is on screen, not when it is closed, so the monitors drop the
    // load before AdShown handlers run and may ask for the next one.
    _monitors.AdLoadConsumed(adUnitId);
    _analyticsController->RegisterAdDisplayed(adUnitId);
    this->AdShown.Raise(InfoOf(info));
}

// A failed display uses up the load just as a successful one does. The network's error details are
// not passed on; listeners get the unit and the placement.
template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdDisplayFailed(const std::string& adUnitId,
                                                                          const AdVendors::NetworkErrorInfo&,
                                                                          const AdVendors::NetworkAdInfo& info) {
    _monitors.AdLoadConsumed(adUnitId);
    _analyticsController->RegisterAdDisplayFailed(adUnitId);
    this->AdShowFailed.Raise(InfoOf(info));
}

template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdHidden(const std::string& adUnitId,
                                                                   const AdVendors::NetworkAdInfo& info) {
    _analyticsController->RegisterAdHidden(adUnitId, info);
    this->AdHidden.Raise(InfoOf(info));
}

template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdClicked(const std::string& adUnitId,
                                                                    const AdVendors::NetworkAdInfo& info) {
    _analyticsController->RegisterAdClicked(adUnitId);
    this->AdClicked.Raise(InfoOf(info));
}

template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdRevenuePaid(const std::string&,
                                                                        const AdVendors::NetworkAdInfo& info) {
    this->AdRevenuePaid.Raise(MediationAdRevenue::CreateAdRevenueData(info));
}

template <class Interface, class Monitor>
void MediationFullScreenAdProvider<Interface, Monitor>::OnAdRewardReceived(const std::string&,
                                                                           const AdVendors::NetworkReward& reward,
                                                                           const AdVendors::NetworkAdInfo& info) {
    // For interstitials the branch is discarded at compile time, so their interface needs no
    // AdRewardEarned and a reward callback does nothing.
    if constexpr (IsRewarded) {
        const Ads::AdInfo adInfo = InfoOf(info);
        this->AdRewardEarned.Raise(adInfo, Ads::AdReward{reward.label, reward.amount, adInfo.PlacementName});
    }
}

// The member definitions live in this source file, so other files can link only against the pairs
// instantiated here; a new pair of interface and monitor needs its own line.
template class MediationFullScreenAdProvider<Ads::IRewardedAdProvider, IRewardedAdMonitor>;
template class MediationFullScreenAdProvider<Ads::IInterstitialAdProvider, IInterstitialAdMonitor>;

MediationBannerAdProvider::MediationBannerAdProvider(std::shared_ptr<Logging::ILogger> logger,
                                                     IMediationInitializer& initializer,
                                                     std::unique_ptr<AdAnalytics> analytics,
                                                     std::vector<IBannerAdMonitor*> monitors)
    : _logger(logger),
      _mediationInitializer(initializer),
      _analyticsController(std::move(analytics)),
      _bannerAdMonitor(std::move(monitors), logger) {}

MediationBannerAdProvider::~MediationBannerAdProvider() {
    _lifetime.Cancel();
    // The handler captures this and the event belongs to the analytics side, so it has to be
    // removed before the banner records go.
    _analyticsController->CustomBannerDataInvalidated().RemoveAll(this);
    if (_registered) Vendors::Network().RemoveListeners(static_cast<AdVendors::IBannerAdListener*>(this));
}

Task<void> MediationBannerAdProvider::InitializeAsync() { return Initialize(_lifetime.Token()); }

Task<void> MediationBannerAdProvider::Initialize(CancellationToken) {
    // Listener and data handler are added together under one flag, before any wait, so a second
    // call adds neither again.
    if (!_registered) {
        Vendors::Network().AddBannerListener(*this);
        _analyticsController->CustomBannerDataInvalidated().Add(this, [this] { UpdateAllCustomBannerData(); });
        _registered = true;
    }
    co_await _bannerAdMonitor.Initialize();
    co_await _analyticsController->Initialize();
    co_await _mediationInitializer.Initialize();
}

Task<bool> MediationBannerAdProvider::LoadAdAsync(std::string adUnitId, std::string placementName,
                                                  Ads::BannerStyle style) {
    return Load(std::move(adUnitId), std::move(placementName), style, _lifetime.Token());
}

Task<bool> MediationBannerAdProvider::Load(std::string adUnitId, std::string placementName, Ads::BannerStyle style,
                                           CancellationToken lifetime) {
    const bool loaded = co_await DoLoadAsync(adUnitId, placementName, style, lifetime);
    if (loaded) {
        AdLoaded.Raise({adUnitId, std::nullopt});
    } else {
        _bannerAdMonitor.AdLoadConsumed(adUnitId);
        AdLoadFailed.Raise({adUnitId, std::nullopt});
    }
    co_return loaded;
}

// Same course as the full-screen load: the wait is queued before the request, the timeout counts
// from after the preparation, and the monitors have the last word on an ad the network has loaded.
Task<bool> MediationBannerAdProvider::DoLoadAsync(std::string adUnitId, std::string placementName,
                                                  Ads::BannerStyle style, CancellationToken lifetime) {
    auto answer = std::make_shared<Pending<bool>>();
    _waitingLoads.push_back(answer);
    if (!co_await TryLoadAd(adUnitId, placementName, style, lifetime)) {
        std::erase(_waitingLoads, answer);
        co_return false;
    }
    const std::optional<bool> loaded = co_await AwaitPending(answer, LoadTimeoutSeconds);
    std::erase(_waitingLoads, answer);
    if (!loaded) _logger->LogWarning("The network gave no answer on banner " + adUnitId + " in time; the load failed");
    if (!loaded.value_or(false)) co_return false;
    co_return co_await _bannerAdMonitor.ValidateAdLoadAsync(adUnitId);
}

// There is no separate load call for banners: creating and setting up the banner is the request,
// and the network's answer comes through the listener. Exceptions are logged and become false,
// which Load reports as a failed load.
Task<bool> MediationBannerAdProvider::TryLoadAd(std::string adUnitId, std::string placementName, Ads::BannerStyle style,
                                                CancellationToken) {
    try {
        co_await _bannerAdMonitor.BeforeAdLoadAsync(adUnitId, style);
        _analyticsController->RegisterAdLoadStarted(adUnitId);
        AdVendors::IAdNetwork& network = Vendors::Network();
        network.CreateBanner(adUnitId, AnchorOf(style));
        network.SetExtraParameter(AdVendors::AdFormat::Banner, adUnitId, "adaptive_banner", "true");
        network.SetExtraParameter(AdVendors::AdFormat::Banner, adUnitId, "disable_auto_retries", "true");
        // IsShown starts as false, so GetAdRect stays empty until ShowAd. The placement is kept
        // for later refreshes of the custom data.
        if (!_createdBanners.emplace(adUnitId, BannerInfo{style, false, placementName}).second)
            throw std::logic_error("A banner of " + adUnitId + " exists already");
        // Needs the record added just above, since Record throws for an unknown unit. The style is
        // already stored by then; this call is what sends the colour and position to the network.
        SetAdStyle(adUnitId, style);
        network.SetBannerPlacement(adUnitId, placementName);
        UpdateCustomBannerData(adUnitId, placementName);
        co_return true;
    } catch (...) {
        _logger->LogError("Exception while loading a banner ad.", std::current_exception());
        _createdBanners.erase(adUnitId);
        Vendors::Network().DestroyBanner(adUnitId);
        co_return false;
    }
}

// For calls that make sense only on an existing banner: an unknown unit is a caller's error and
// throws. The reference points into _createdBanners, so do not keep it past DestroyAd.
MediationBannerAdProvider::BannerInfo& MediationBannerAdProvider::Record(const std::string& adUnitId) {
    const auto record = _createdBanners.find(adUnitId);
    if (record == _createdBanners.end()) throw std::logic_error("No banner of " + adUnitId + " was created");
    return record->second;
}

void MediationBannerAdProvider::ShowAd(const std::string& adUnitId) {
    // The lookup comes first, so for an unknown unit it throws before the network is touched.
    Record(adUnitId).IsShown = true;
    Vendors::Network().ShowBanner(adUnitId);
}

void MediationBannerAdProvider::HideAd(const std::string& adUnitId) {
    Record(adUnitId).IsShown = false;
    Vendors::Network().HideBanner(adUnitId);
}

// Does not go through Record, so a unit without a record does not throw: the erase finds nothing
// and the network is still told to destroy.
void MediationBannerAdProvider::DestroyAd(const std::string& adUnitId) {
    _bannerAdMonitor.AdLoadConsumed(adUnitId);
    _createdBanners.erase(adUnitId);
    Vendors::Network().DestroyBanner(adUnitId);
}

// An unknown unit is an ordinary answer here, nullopt, unlike in SetAdStyle, which throws.
std::optional<Ads::BannerStyle> MediationBannerAdProvider::GetAdStyle(const std::string& adUnitId) const {
    const auto record = _createdBanners.find(adUnitId);
    if (record == _createdBanners.end()) return std::nullopt;
    return record->second.BannerStyle;
}

void MediationBannerAdProvider::SetAdStyle(const std::string& adUnitId, const Ads::BannerStyle& style) {
    Record(adUnitId).BannerStyle = style;
    AdVendors::IAdNetwork& network = Vendors::Network();
    const glm::vec4 colour = style.BackgroundColor;
    network.SetBannerBackgroundColor(adUnitId, colour.r, colour.g, colour.b, colour.a);
    network.UpdateBannerPosition(adUnitId, AnchorOf(style));
}

void MediationBannerAdProvider::UpdateCustomBannerData(const std::string& adUnitId, const std::string& placementName) {
    Vendors::Network().SetBannerCustomData(adUnitId,
                                           _analyticsController->MakeBannerAdCustomData(adUnitId, placementName));
}

// Runs when the A/B id or the segments change. It covers hidden banners too, and takes each
// placement from the record because the event carries none.
void MediationBannerAdProvider::UpdateAllCustomBannerData() {
    for (const auto& [adUnitId, record] : _createdBanners) UpdateCustomBannerData(adUnitId, record.PlacementName);
}

// Gives the banner's rectangle in whole screen pixels, or an empty one when the unit is unknown,
// hidden or not laid out yet.
Ads::AdRect MediationBannerAdProvider::GetAdRect(const std::string& adUnitId) const {
    const auto record = _createdBanners.find(adUnitId);
    if (record == _createdBanners.end() || !record->second.IsShown) return {};
    const AdVendors::IAdNetwork& network = Vendors::Network();
    const AdVendors::BannerLayout layout = network.GetBannerLayout(adUnitId);
    // Compares the squared diagonal to avoid a root: anything shorter than about 0.00001, such as
    // a 0 by 0 layout, counts as not laid out.
    if (layout.width * layout.width + layout.height * layout.height < 9.99999944e-11f) return {};
    const float density = network.ScreenDensity();
    // Scales to pixels and turns y over, from a distance from the top to one from the bottom. With
    // density 2.625, a screen 2400 pixels high and a 320 by 50 layout at 0, 0, the height is
    // 131.25 and y is 2268.75, giving the rectangle 0, 2269, 840, 131. The unrounded height goes
    // into y, so rounding happens once per value.
    const float height = layout.height * density;
    return {RoundHalfEven(layout.x * density),
            RoundHalfEven(network.ScreenHeightPixels() - layout.y * density - height),
            RoundHalfEven(layout.width * density), RoundHalfEven(height)};
}

// As with full-screen ads, the public AdLoaded event is left to Load; here the answer is recorded
// and the waiting loads are released.
void MediationBannerAdProvider::OnAdLoaded(const std::string& adUnitId, const AdVendors::NetworkAdInfo& info) {
    _analyticsController->RegisterAdLoaded(adUnitId, &info);
    End(_waitingLoads, true);
}

void MediationBannerAdProvider::OnAdLoadFailed(const std::string& adUnitId, const AdVendors::NetworkErrorInfo& error) {
    _analyticsController->RegisterAdLoadFailed(adUnitId, &error);
    End(_waitingLoads, false);
}

void MediationBannerAdProvider::OnAdClicked(const std::string& adUnitId, const AdVendors::NetworkAdInfo&) {
    // The placement comes from the record, not from the network's info. A click that arrives after
    // DestroyAd finds no record and is still raised, with no placement; an empty stored placement
    // is passed on as an empty text.
    const auto record = _createdBanners.find(adUnitId);
    AdClicked.Raise(
        {adUnitId, record == _createdBanners.end() ? std::nullopt : std::optional(record->second.PlacementName)});
}

}  // namespace Kivo::Sdk::Mediation

/*
 * Brings the ad network up in a fixed order and shares that single start among all callers.
 * Initialize keeps the task of its first call and hands it out again later; Run does the work:
 * analytics first, then consent, then the ad unit ids and the user id, and last the network's own
 * start. The consent handler stays subscribed afterwards, so later changes still reach the network
 * until the destructor removes it.
 */
#include "sdk/mediation/mediation_initializer.h"

#include "sdk/ads/ad_types.h"
#include "sdk/config/configuration.h"
#include "sdk/core/privacy_service.h"
#include "sdk/mediation/kivo_sdk_analytics.h"
#include "sdk/mediation/pending.h"
#include "sdk/mediation/vendors.h"

namespace Kivo::Sdk::Mediation {
namespace {

using KivoGames::KivoPlumo::Privacy::ConsentKind;
using KivoGames::KivoPlumo::Privacy::ConsentStatus;

// Reads the configuration anew at each call and keeps its order and any duplicates; a waterfall
// without ads gives an empty list.
template <class T>
std::vector<std::string> AdIdsOf() {
    std::vector<std::string> ids;
    const auto handle = Configuration::Config::GetHandle<T>();
    for (const Ads::AdPlacementConfig& ad : handle->Config().Ads) ids.push_back(ad.AdUnitId);
    return ids;
}

}  // namespace

MediationInitializer::MediationInitializer(IExternalAnalytics& externalAnalytics,
                                           KivoGames::KivoPlumo::Privacy::PrivacyService& privacyService)
    : _externalAnalytics(externalAnalytics), _privacyService(privacyService) {}

MediationInitializer::~MediationInitializer() {
    _lifetime.Cancel();
    // The service is held by reference and must outlive this object, as it is still used here.
    _privacyService.ConsentStatusChanged.RemoveAll(this);
}

std::vector<std::string> MediationInitializer::GetAllInterstitialAdIds() {
    return AdIdsOf<Ads::InterstitialWaterfallConfig>();
}

std::vector<std::string> MediationInitializer::GetAllRewardedVideoAdIds() {
    return AdIdsOf<Ads::RewardedWaterfallConfig>();
}

std::vector<std::string> MediationInitializer::GetAllBannerAdIds() { return AdIdsOf<Ads::BannerWaterfallConfig>(); }

Task<void> MediationInitializer::Initialize() {
    // Callers that come while the start is running get the same task and wait for the same end,
    // failure included.
    if (_initializeCalledOnce) return _first;
    _initializeCalledOnce = true;
    _first = Run(_lifetime.Token());
    return _first;
}

Task<void> MediationInitializer::Run(CancellationToken) {
    co_await _externalAnalytics.Initialize();
    // Done before the network starts, so that it already knows the player's consent when it
    // initializes.
    BindUserConsent();
    const std::string userId = _externalAnalytics.UserId();
    std::vector<std::string> ids = GetAllInterstitialAdIds();
    for (auto more : {GetAllRewardedVideoAdIds(), GetAllBannerAdIds()}) ids.insert(ids.end(), more.begin(), more.end());
    std::string joined;
    // The comma goes before each id but the first: a, b and c give "a,b,c", and no ids give an
    // empty text.
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    AdVendors::IAdNetwork& network = Vendors::Network();
    network.SetExtraParameter("disable_b2b_ad_unit_ids", joined);
    network.SetUserId(userId);
    // Shared between the callback and the wait, so the callback can still fire after this
    // coroutine has gone; it captures nothing of the initializer.
    auto ready = std::make_shared<Pending<bool>>();
    network.Initialize(ids, [ready] { ready->TrySet(true); });
    co_await Wait::Until([ready] { return ready->Value().has_value(); });
}

void MediationInitializer::BindUserConsent() {
    const auto bind = [](ConsentKind kind, ConsentStatus status) {
        // Changes of the other consent kinds leave the network's flag untouched.
        if (kind != ConsentKind::AdsTailoring) return;
        Vendors::Network().SetHasUserConsent(status == ConsentStatus::Granted ||
                                             status == ConsentStatus::NotDetermined);
    };
    _privacyService.ConsentStatusChanged.Add(this, bind);
    // The event reports only changes, so the present status is applied once by hand through the
    // same rule.
    bind(ConsentKind::AdsTailoring, _privacyService.GetConsentStatus(ConsentKind::AdsTailoring));
}

}  // namespace Kivo::Sdk::Mediation

/*
 * Fills the hooks of the popups, the super-pack offer and the player section with functions that
 * reach the ads service. The popups name a placement by text, which is looked up on each call,
 * while the super-pack offer uses one fixed placement. Outcomes come back through listeners, each
 * registered under an owner's address, and that same address is needed to remove it.
 */
#include "app/ads_links.h"

#include <memory>

#include "collection/rewards/rv_super_pack.h"
#include "core/remote/dvr.h"
#include "core/saves/sections/player_save.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/ads/rv_double_reward.h"
#include "liveops/analytics/sdk_events.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"

namespace {

using Advertising::AdsManager;
using Advertising::RewardedVideo;

// Owns the super-pack offer's callback; the offer keeps one at a time.
int superPackOffer = 0;

// Answers false while there is no manager, so callers need no check of their own.
bool RewardedAvailable() { return AdsManager::Instance() && AdsManager::Instance()->RewardedAvailable(); }

// An unknown name is logged and comes back empty; each caller then drops the request.
std::optional<RewardedVideo> Placement(std::string_view name) {
    const auto placement = Advertising::RewardedVideoNamed(name);
    if (!placement) Log::Error("No rewarded-video placement is named {}", name);
    return placement;
}

void ShowRewardedVideo(std::string_view name, const std::string& key) {
    // Looked up before the manager is checked, so a misspelt name is logged even when no manager
    // exists.
    const auto placement = Placement(name);
    AdsManager* ads = AdsManager::Instance();
    if (!placement || !ads) return;
    ads->TryToShowRewardedAd(*placement, key);
}

/// A callback that hears one outcome of the placement and then goes.
void OnNextOutcome(std::string_view name, std::function<void(bool)> callback) {
    const auto placement = Placement(name);
    // With an unknown name nothing is registered, and the callback is never called.
    if (!placement) return;
    // Only the address of this int matters: it identifies this one registration. The listener
    // holds a share of it, so the address can't be reused for another owner while the listener
    // exists.
    auto owner = std::make_shared<int>(0);
    AdsManager::AddListener(*placement, owner.get(), [placement, owner, callback](bool success) {
        AdsManager::RemoveListener(*placement, owner.get());
        callback(success);
    });
}

void LinkPopups() {
    auto& links = UI::Popup::PopupRequestsHelper::links;
    links.rewardedAvailable = RewardedAvailable;
    links.showRewardedVideo = ShowRewardedVideo;
    links.onNextRewardedOutcome = OnNextOutcome;
    links.doubleRewardKey = Advertising::RVDoubleReward::OfferKey;
    links.rewardedVideoSuggested = [](std::string_view name) {
        if (const auto placement = Placement(name)) SDKEvents::RewardedVideoSuggested(*placement);
    };
}

void LinkSuperPackOffer() {
    RvSuperPack::links.rewardedAvailable = RewardedAvailable;
    RvSuperPack::links.addRewardedListener = [](std::function<void(bool)> callback) {
        // Clearing the old listener first makes a second registration replace the first: after
        // adding A and then B, only B hears the outcome.
        AdsManager::RemoveListener(RewardedVideo::GetSuperPack, &superPackOffer);
        AdsManager::AddListener(RewardedVideo::GetSuperPack, &superPackOffer, std::move(callback));
    };
    RvSuperPack::links.removeRewardedListener = [] {
        AdsManager::RemoveListener(RewardedVideo::GetSuperPack, &superPackOffer);
    };
    RvSuperPack::links.showPopup = [](const CardPackData* superPack) {
        if (superPack) UI::Popup::PopupRequestsHelper::RVSuperPack(*superPack);
    };
}

}  // namespace

void LinkAds() {
    // The remote variable is read when the hook is called, not when it is linked, so a value that
    // changes in between is picked up.
    PlayerSave::links.firstInterstitialDelay = [] { return DVR::FirstIs().Value(); };
    LinkSuperPackOffer();
    LinkPopups();
}

#include "app/ads_links.h"

#include "collection/rewards/rv_super_pack.h"
#include "core/remote/dvr.h"
#include "core/saves/sections/player_save.h"
#include "liveops/ads/ads_manager.h"

namespace {

// Owns the super-pack offer's callback; the offer keeps one at a time.
int superPackOffer = 0;

}  // namespace

void LinkAds() {
    using Advertising::AdsManager;
    using Advertising::RewardedVideo;
    PlayerSave::links.firstInterstitialDelay = [] { return DVR::FirstIs().Value(); };
    RvSuperPack::links.rewardedAvailable = [] {
        return AdsManager::Instance() && AdsManager::Instance()->RewardedAvailable();
    };
    RvSuperPack::links.addRewardedListener = [](std::function<void(bool)> callback) {
        AdsManager::RemoveListener(RewardedVideo::GetSuperPack, &superPackOffer);
        AdsManager::AddListener(RewardedVideo::GetSuperPack, &superPackOffer, std::move(callback));
    };
    RvSuperPack::links.removeRewardedListener = [] {
        AdsManager::RemoveListener(RewardedVideo::GetSuperPack, &superPackOffer);
    };
}

/*
 * Offers the current pool's super pack in a popup and grants it when a paid outcome arrives.
 * Waking registers the outcome callback and destruction removes it, so outcomes are handled only
 * between the two. Nothing stored here links an outcome to the popup that led to it.
 */
#include "liveops/ads/rv_trophy_road_superpack.h"

#include "collection/catalogue/pack_pool.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/unlock/pack_pool_util.h"
#include "liveops/ads/ads_manager.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"

namespace Advertising {

void RVTrophyRoadSuperpack::Awake() {
    _instance = this;
    AdsManager::AddListener(RewardedVideo::TrophyRoadSuperPack, this, &RVTrophyRoadSuperpack::OnRewardedVideo);
}

void RVTrophyRoadSuperpack::OnDestroy() {
    AdsManager::RemoveListener(RewardedVideo::TrophyRoadSuperPack, this, &RVTrophyRoadSuperpack::OnRewardedVideo);
    if (_instance == this) _instance = nullptr;
}

void RVTrophyRoadSuperpack::ShowRewardPopup() {
    const PackPool* pool = PackPoolUtil::CurrentPackPool();
    // The dereference of superPack below relies on this check; without a pack no popup is queued.
    if (!pool || !pool->superPack) {
        Log::Warning("The current pack pool has no super pack to offer");
        return;
    }
    UI::Popup::PopupRequestsHelper::RVTrophyRoadSuperpack(*pool->superPack);
}

void RVTrophyRoadSuperpack::OnRewardedVideo(bool success) {
    if (!success) return;
    // Built when the video has paid, not when the popup was queued, and given no pack from the
    // popup.
    CurrentSuperPackReward reward;
    reward.Apply();
    reward.Claim();
}

}  // namespace Advertising

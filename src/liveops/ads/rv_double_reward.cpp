#include "liveops/ads/rv_double_reward.h"

#include "collection/rewards/reward.h"
#include "liveops/ads/ads_manager.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"

namespace Advertising {

void RVDoubleReward::Awake() {
    _instance = this;
    AdsManager::AddListener(RewardedVideo::DoubleReward, this, &RVDoubleReward::OnRewardedVideo);
}

void RVDoubleReward::OnDestroy() {
    AdsManager::RemoveListener(RewardedVideo::DoubleReward, this, &RVDoubleReward::OnRewardedVideo);
    if (_instance == this) _instance = nullptr;
}

void RVDoubleReward::ShowRewardPopup(std::shared_ptr<Reward> reward) {
    if (!reward) return;
    _currentReward = reward;
    UI::Popup::PopupRequestsHelper::Reward(std::move(reward));
}

void RVDoubleReward::ShowRewardPopup(Reward& reward) {
    // Authored rewards live for the whole run: shared without owning.
    ShowRewardPopup(std::shared_ptr<Reward>(std::shared_ptr<Reward>{}, &reward));
}

void RVDoubleReward::OfferPressed(std::shared_ptr<Reward> reward) {
    if (reward) _currentReward = std::move(reward);
}

void RVDoubleReward::OnRewardedVideo(bool success) {
    // Taken out first: one outcome settles one offer, and a late second one finds nothing to pay.
    const std::shared_ptr<Reward> reward = std::move(_currentReward);
    if (!reward) {
        Log::Warning("A double-reward video ended with no reward offered");
        return;
    }
    if (success) {
        reward->Apply();
        reward->Claim();
    }
    reward->Claim();
}

}  // namespace Advertising

/*
 * Pairs queued reward popups with the outcomes of their videos. Opening an offer stores the reward
 * under a key made from its address and registers a callback for that key; the outcome takes the
 * offer off the list and settles its reward. The feature must have applied the reward once
 * beforehand, since settling applies it only for the second grant.
 */
#include "liveops/ads/rv_double_reward.h"

#include <fmt/format.h>

#include <algorithm>

#include "collection/rewards/reward.h"
#include "liveops/ads/ads_manager.h"
#include "ui/popup/popup_requests_helper.h"

namespace Advertising {

void RVDoubleReward::Awake() {
    _instance = this;
    AdsManager::AddListener(RewardedVideo::DoubleReward, this, &RVDoubleReward::OnUnkeyedVideo);
}

void RVDoubleReward::OnDestroy() {
    AdsManager::RemoveListener(RewardedVideo::DoubleReward, this, &RVDoubleReward::OnUnkeyedVideo);
    // Offers of the same reward share a key, so this may repeat a removal; the repeat finds
    // nothing and does nothing.
    for (const Offer& offer : _offers) AdsManager::RemoveListener({RewardedVideo::DoubleReward, offer.key}, this);
    _offers.clear();
    // A copy that woke later may already hold the slot, and must keep it.
    if (_instance == this) _instance = nullptr;
}

std::string RVDoubleReward::OfferKey(const Reward& reward) {
    // An address is unique only while its object lives. The open offer holds the reward, so no
    // other reward can get the same key meanwhile.
    return fmt::format("{}", static_cast<const void*>(&reward));
}

void RVDoubleReward::ShowRewardPopup(std::shared_ptr<Reward> reward) {
    if (!reward) return;
    // The callback is registered before the popup is queued, so it is in place when the popup asks
    // for its video. Open takes a copy because the pointer is moved away on the next line.
    Open(reward);
    UI::Popup::PopupRequestsHelper::Reward(std::move(reward));
}

// The aliasing pointer owns nothing but still points at the reward, so it passes the null check of
// the other overload and never deletes the object.
void RVDoubleReward::ShowRewardPopup(Reward& reward) {
    // Authored rewards live for the whole run: shared without owning.
    ShowRewardPopup(std::shared_ptr<Reward>(std::shared_ptr<Reward>{}, &reward));
}

void RVDoubleReward::Open(std::shared_ptr<Reward> reward) {
    std::string key = OfferKey(*reward);
    // The same reward offered twice shares one key and one callback; each outcome settles one of its offers.
    if (std::ranges::find(_offers, key, &Offer::key) == _offers.end())
        AdsManager::AddListener(RewardedVideo::DoubleReward, key, this,
                                [this, key](bool success) { OnOfferVideo(key, success); });
    _offers.push_back({std::move(key), std::move(reward)});
}

void RVDoubleReward::OnOfferVideo(const std::string& key, bool success) {
    const auto offer = std::ranges::find(_offers, key, &Offer::key);
    if (offer == _offers.end()) return;
    // Holds the reward past the erase, which may drop the last other reference before Settle uses
    // it.
    const std::shared_ptr<Reward> reward = offer->reward;
    _offers.erase(offer);
    if (std::ranges::find(_offers, key, &Offer::key) == _offers.end())
        AdsManager::RemoveListener({RewardedVideo::DoubleReward, key}, this);
    Settle(*reward, success);
}

void RVDoubleReward::OnUnkeyedVideo(bool success) {
    if (!_offers.empty()) OnOfferVideo(_offers.front().key, success);
}

void RVDoubleReward::Settle(Reward& reward, bool success) {
    if (success) {
        reward.Apply();
        reward.Claim();
    }
    reward.Claim();
}

}  // namespace Advertising

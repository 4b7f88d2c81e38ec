/*
 * Holds the wheel's authored rewards and draws one of them by weight. Rewards and GetRandomElement
 * hand out plain pointers into rewardsWeights, so they stay valid only while the settings live and
 * the list is unchanged.
 */
#include "liveops/lucky_spin/lucky_spin_settings.h"

#include "collection/rewards/reward_kinds.h"
#include "core/services/random/weighted_random.h"

namespace LuckySpin {

// These are defaulted here because destroying the unique_ptr needs the complete Reward type, which
// the header only declares.
LuckySpinSettings::RewardWeight::RewardWeight() = default;
LuckySpinSettings::RewardWeight::RewardWeight(RewardWeight&&) noexcept = default;
LuckySpinSettings::RewardWeight& LuckySpinSettings::RewardWeight::operator=(RewardWeight&&) noexcept = default;
LuckySpinSettings::RewardWeight::~RewardWeight() = default;

void LuckySpinSettings::RewardWeight::Fields(Archive& archive) {
    archive("reward", reward);
    archive("weight", weight);
}

std::vector<Reward*> LuckySpinSettings::Rewards() const {
    std::vector<::Reward*> rewards;
    // A null reward is kept as null, so index i still means pocket i.
    for (const RewardWeight& entry : rewardsWeights) rewards.push_back(entry.reward.get());
    return rewards;
}

Reward* LuckySpinSettings::GetRandomElement() const {
    WeightedRandom<::Reward*> wheel;
    for (const RewardWeight& entry : rewardsWeights) {
        // Checked at each draw, and for card rewards only. Weights 10, 30 and 60 with an empty
        // card reward in the middle become 10, 0 and 60, so the chances are 1/7, 0 and 6/7.
        const bool emptyCardReward =
            dynamic_cast<const LuckySpinCardReward*>(entry.reward.get()) && !entry.reward->IsAvailable();
        wheel.AddItem(entry.reward.get(), emptyCardReward ? 0.f : entry.weight);
    }
    return wheel.GetRandomItem();
}

void LuckySpinSettings::Fields(Archive& archive) {
    archive("unlockAt", unlockAt);
    archive("shinyCardIcon", shinyCardIcon);
    archive("altCardIcon", altCardIcon);
    archive("upgradeIcon", upgradeIcon);
    archive("rewardsWeights", rewardsWeights);
}

}  // namespace LuckySpin

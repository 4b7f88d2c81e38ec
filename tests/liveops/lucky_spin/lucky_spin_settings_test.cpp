/*
 * Checks the weighted draw of the wheel when one pocket has nothing to give. Such a pocket stays
 * in the list of rewards, so the wheel keeps its layout, but the draw has to pass over it and
 * share its weight among the rest.
 */
#include <gtest/gtest.h>

#include "collection/rewards/reward_kinds.h"
#include "liveops/feature_world.h"
#include "liveops/lucky_spin/lucky_spin_settings.h"

namespace {

using LuckySpin::LuckySpinSettings;

class LuckySpinSettingsTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        // The card pocket holds 100 of the 102 parts of weight. If the draw did not leave it out,
        // it would turn up almost at once.
        Write("ScriptableData/Design/Lucky Spin", R"({"type": "LuckySpinSettings", "shinyCardIcon": "Icons/Shiny",
            "rewardsWeights": [{"reward": {"type": "LuckySpinCardReward"}, "weight": 100},
                               {"reward": {"type": "PlainReward", "text": "Coins", "amount": 50}, "weight": 1},
                               {"reward": {"type": "PlainReward", "text": "Gems", "amount": 5}, "weight": 1}]})");
        Wake();
    }
    static const LuckySpinSettings& Settings() {
        return *Resources::Load<LuckySpinSettings>("ScriptableData/Design/Lucky Spin");
    }
};

TEST_F(LuckySpinSettingsTest, ACardRewardWithNothingToGiveKeepsItsPocketButIsNeverDrawn) {
    const auto rewards = Settings().Rewards();
    ASSERT_EQ(rewards.size(), 3u);
    ASSERT_NE(dynamic_cast<const LuckySpinCardReward*>(rewards[0]), nullptr);
    ASSERT_FALSE(rewards[0]->IsAvailable()) << "no candidate cards in this world";
    int coins = 0;
    for (int spin = 0; spin < 200; ++spin) {
        const Reward* drawn = Settings().GetRandomElement();
        ASSERT_NE(drawn, rewards[0]);
        coins += drawn == rewards[1];
    }
    // Two equal weights over 200 spins give about 100 coins with a standard deviation near 7.
    // Limits of 60 and 140 lie more than five deviations away, so chance alone hardly ever fails
    // the test.
    EXPECT_GT(coins, 60) << "the other two share the whole wheel";
    EXPECT_LT(coins, 140);
}

}  // namespace

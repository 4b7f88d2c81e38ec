#include "liveops/ads/placements.h"

#include <gtest/gtest.h>

using namespace Advertising;

namespace {

// The names are what the SDK and analytics receive: a typo here would split the records of a placement.
TEST(PlacementsTest, NamesAreFixedPerValueAndReadBackExactly) {
    EXPECT_EQ(Name(RewardedVideo::GetFreePack), "GetFreePack");
    EXPECT_EQ(Name(RewardedVideo::IAPRVTimerButton), "IAPRVTimerButton");
    EXPECT_EQ(Name(RewardedVideo::LuckySpinAnotherCard), "LuckySpinAnotherCard");
    EXPECT_EQ(Name(Interstitial::AfterAscensionMatch), "AfterAscensionMatch");
    EXPECT_EQ(Name(static_cast<RewardedVideo>(13)), "");
    for (int value = 0; value <= 12; ++value) {
        const auto placement = static_cast<RewardedVideo>(value);
        EXPECT_EQ(RewardedVideoNamed(Name(placement)), placement) << value;
    }
    EXPECT_EQ(RewardedVideoNamed("doublereward"), std::nullopt);
    EXPECT_EQ(RewardedVideoNamed(""), std::nullopt);
}

}  // namespace

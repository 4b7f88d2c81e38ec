/*
 * Covers the helpers that choose by weight or pick and shuffle list elements, all fed by the
 * shared generator. Besides the results, the tests fix how many draws each helper uses, because
 * one draw more or fewer would shift everything drawn after it from the same seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/random/game_util.h"
#include "core/services/random/random.h"
#include "core/services/random/random_utility.h"
#include "core/services/random/weighted_random.h"

namespace {

TEST(WeightedRandomTest, DrawsFollowTheWeights) {
    Random::Seed(2);
    WeightedRandom<std::string> draw;
    draw.AddItem("rare", 1);
    draw.AddItem("common", 3);
    int rare = 0;
    for (int i = 0; i < 8000; ++i) rare += draw.GetRandomItem() == "rare";
    // A weight of 1 out of 4 makes 2000 of 8000 draws.
    EXPECT_NEAR(rare, 2000, 150);
}

TEST(WeightedRandomTest, AZeroWeightIsNeverDrawnExceptAsTheLastItem) {
    Random::Seed(2);
    WeightedRandom<char> middle;
    middle.AddItem('A', 1);
    middle.AddItem('B', 0);
    middle.AddItem('C', 1);
    WeightedRandom<char> allZero;
    allZero.AddItem('A', 0);
    allZero.AddItem('B', 0);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_NE(middle.GetRandomItem(), 'B');
        // With a total weight of 0 no item can be reached by weight, and the last one is the
        // fallback.
        ASSERT_EQ(allZero.GetRandomItem(), 'B');
    }
}

TEST(WeightedRandomTest, AnEmptySetGivesTheDefaultWithoutADraw) {
    Random::Seed(2);
    EXPECT_EQ(WeightedRandom<int>().GetRandomItem(), 0);
    EXPECT_EQ(Random::DrawCount(), 0u);
}

TEST(GameUtilTest, DrawCountsAreFixed) {
    struct Case {
        std::vector<int> list;
        int shuffleDraws;
    };
    // A shuffle uses one draw fewer than there are elements, and none for an empty list. Picking
    // one element costs a draw even when there is just one to pick. Picking two costs two, or as
    // many as the list has.
    for (const Case& c : {Case{{}, 0}, Case{{1}, 0}, Case{{1, 2, 3}, 2}, Case{{1, 2, 3, 4, 5, 6}, 5}}) {
        Random::Seed(1);
        std::vector<int> list = c.list;
        GameUtil::Shuffle(list);
        EXPECT_EQ(Random::DrawCount(), static_cast<uint64_t>(c.shuffleDraws)) << c.list.size() << " elements";

        Random::Seed(1);
        GameUtil::GetRandomElement(c.list);
        EXPECT_EQ(Random::DrawCount(), c.list.empty() ? 0u : 1u);

        Random::Seed(1);
        GameUtil::GetRandomElements(c.list, 2);
        EXPECT_EQ(Random::DrawCount(), std::min<uint64_t>(2, c.list.size()));
    }
    EXPECT_EQ(GameUtil::GetRandomElement(std::vector<std::string>{}), "");
}

TEST(GameUtilTest, RandomElementsComeWithoutReplacement) {
    Random::Seed(6);
    // Asking for more than the list holds gives the whole list, each element once.
    std::vector<int> all = GameUtil::GetRandomElements(std::vector<int>{1, 2, 3, 4}, 10);
    std::ranges::sort(all);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4}));
    // Elements are taken by position, so equal values can both be picked.
    EXPECT_EQ(GameUtil::GetRandomElements(std::vector<int>{7, 7}, 2), (std::vector<int>{7, 7}));
    EXPECT_TRUE(GameUtil::GetRandomElements(std::vector<int>{1, 2}, 0).empty());
}

TEST(GameUtilTest, ShuffleSwapsFromTheEnd) {
    std::vector<char> list{'a', 'b', 'c'};
    // Always choosing index 0 shows the swaps: the last element changes places with the first,
    // giving c b a, then the middle one does, giving b c a.
    GameUtil::Shuffle(list, [](int) { return 0; });
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a'}));

    Random::Seed(8);
    std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8};
    GameUtil::Shuffle(numbers);
    // The seed is fixed, so this can't fail by a chance shuffle back into the starting order.
    EXPECT_NE(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(RandomUtilityTest, PicksByWeightAndGivesMinusOneForNoWeights) {
    Random::Seed(3);
    const std::vector<int> weights{0, 5, 0};
    // Only index 1 has any weight; the zero at the end is not used as a fallback while the total
    // is above 0.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomUtility::RandomIndexWithWeight(weights), 1);
    EXPECT_EQ(RandomUtility::RandomIndexWithWeight(std::vector<float>{}), -1);
}

}  // namespace

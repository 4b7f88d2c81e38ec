/*
 * Pins down the global random generator: its exact sequence for a seed, the bounds and spread of
 * its draws, its draw counter and its saved state. The generator is shared by the whole program,
 * so the tests that depend on a particular sequence or count seed it first.
 */
#include "core/services/random/random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <vector>

namespace {

// Reseeds on each call, so two calls with one seed can be compared however many draws came before.
std::vector<int> Draws(uint64_t seed, int count) {
    Random::Seed(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 1000));
    return draws;
}

TEST(RandomTest, ASeedRepeatsItsSequenceAndOtherSeedsDiffer) {
    EXPECT_EQ(Draws(7, 50), Draws(7, 50));
    EXPECT_NE(Draws(7, 50), Draws(8, 50));
}

// Seeded runs must give the same game on every machine and build, so the sequence itself is pinned: these values
// come from a separate model of the generator (splitmix64 seeding, xoshiro128**, multiply-and-reject bounds).
TEST(RandomTest, TheSequenceOfASeedIsFixed) {
    EXPECT_EQ(Draws(1, 8), (std::vector<int>{394, 331, 147, 248, 166, 974, 879, 631}));
    Random::Seed(12345);
    // Elements of a braced list are evaluated from left to right, so the vector holds the draws in
    // order.
    const std::vector<int> first = {Random::Range(0, 100), Random::Range(0, 100), Random::Range(0, 100)};
    EXPECT_EQ(first, (std::vector<int>{53, 58, 47}));
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBound) {
    struct Case {
        int min, max, lowest, highest;
    };
    // With the bounds reversed, 5 to 2, the second one is still the excluded one: the draws are 3,
    // 4 and 5. Equal bounds give that value. The last case spans more than an int can hold, which
    // catches a width computed in 32 bits.
    for (const Case& c : {Case{0, 10, 0, 9}, Case{-5, 5, -5, 4}, Case{3, 3, 3, 3}, Case{5, 2, 3, 5}, Case{0, 1, 0, 0},
                          Case{-2147483647, 2147483647, -2147483647, 2147483646}}) {
        Random::Seed(3);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_GE(*seen.begin(), c.lowest) << c.min << ".." << c.max;
        EXPECT_LE(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
        // Only narrow ranges must show both ends; 2000 draws would hardly hit the ends of the
        // widest one. The subtraction is done in 64 bits because that range would overflow an int.
        if (static_cast<int64_t>(c.highest) - c.lowest < 100) {
            EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
            EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, IntegerDrawsAreEvenlySpread) {
    Random::Seed(11);
    std::vector<int> counts(6, 0);
    constexpr int Draws = 60000;
    for (int i = 0; i < Draws; ++i) ++counts[static_cast<size_t>(Random::Range(0, 6))];
    // Each of the six values is expected 10000 times, give or take 1000.
    for (int count : counts) EXPECT_NEAR(count, Draws / 6, Draws / 60);
}

TEST(RandomTest, FloatDrawsReachBothEndsAndNothingBeyond) {
    Random::Seed(5);
    bool sawMin = false, sawMax = false;
    // Exact hits on the ends are rare, so up to 134 million draws are allowed, but the loop stops
    // once both have been seen.
    for (int i = 0; i < (1 << 27) && !(sawMin && sawMax); ++i) {
        const float value = Random::Range(0.25f, 0.75f);
        ASSERT_GE(value, 0.25f);
        ASSERT_LE(value, 0.75f);
        sawMin |= value == 0.25f;
        sawMax |= value == 0.75f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(Random::Range(0.1f, 0.1f), 0.1f);
        const float reversed = Random::Range(1.f, -1.f);
        ASSERT_TRUE(reversed >= -1.f && reversed <= 1.f) << reversed;
    }
}

TEST(RandomTest, PointsInsideTheUnitSphereFillIt) {
    Random::Seed(9);
    float longest = 0;
    glm::vec3 sum(0.f);
    for (int i = 0; i < 20000; ++i) {
        const glm::vec3 point = Random::InsideUnitSphere();
        longest = std::max(longest, glm::length(point));
        sum += point;
    }
    // The small excess allows for rounding. A longest point above 0.99 shows the sphere is filled
    // out to its surface, and a mean near zero that no direction is favoured.
    EXPECT_LE(longest, 1.0001f);
    EXPECT_GT(longest, 0.99f);
    EXPECT_LT(glm::length(sum / 20000.f), 0.02f);
}

TEST(RandomTest, EachOperationCountsAsOneDraw) {
    Random::Seed(1);
    Random::Range(0, 5);
    // Equal bounds leave nothing to choose, yet they use up a draw; the sphere point counts as one
    // although it has three components.
    Random::Range(4, 4);
    Random::Range(0.f, 1.f);
    Random::Value();
    Random::InsideUnitSphere();
    EXPECT_EQ(Random::DrawCount(), 5u);
}

TEST(RandomTest, ARestoredStateReplaysTheSameDraws) {
    Random::Seed(21);
    Random::Range(0, 9);
    const Random::State saved = Random::GetState();
    const float a = Random::Value();
    const int b = Random::Range(0, 1 << 30);
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Range(0, 1 << 30), b);
}

}  // namespace

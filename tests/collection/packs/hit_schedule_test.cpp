/*
 * Checks how a pool's hit schedule is drawn and how a pack's position is judged against it. A
 * schedule has six entries: four drawn hits, the last pack and an end mark. HitTimeline moves the
 * counter by the positions a pack takes, then answers from the schedule, or by one 20 percent draw
 * when the end mark is passed or the pack belongs to another pool. Draw counts are checked along
 * with results, because an extra draw would shift every later random result.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/packs/card_pack_variant.h"
#include "collection/packs/hit_timeline.h"
#include "core/services/random/random.h"

namespace {

std::vector<int> ScheduleOf(int packs) {
    PackPool pool;
    pool.packsAmount = packs;
    return pool.CalculateHitPacks();
}

TEST(HitScheduleTest, EachFifthHoldsOneDrawnHitOutsideItsDeadZoneThenTheLastPackAndTheEndMark) {
    struct Case {
        int packs;
        // One range per drawn hit. With 22 packs a fifth is 4 and the remainder 2 shifts all
        // ranges, so the first is 2 to 4 and position 5 is its dead zone.
        std::vector<std::pair<int, int>> ranges;  // inclusive
        // The last pack is packs - 1, and the end mark lies one fifth beyond it: 21 + 4 = 25 for
        // 22 packs.
        int last, end;
    };
    const Case cases[] = {
        {20, {{0, 2}, {4, 6}, {8, 10}, {12, 14}}, 19, 23},
        {22, {{2, 4}, {6, 8}, {10, 12}, {14, 16}}, 21, 25},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 0; seed < 200; ++seed) {
            Random::Seed(seed);
            const std::vector<int> schedule = ScheduleOf(c.packs);
            ASSERT_EQ(schedule.size(), 6u);
            for (size_t k = 0; k < 4; ++k) {
                EXPECT_GE(schedule[k], c.ranges[k].first) << c.packs << " seed " << seed;
                EXPECT_LE(schedule[k], c.ranges[k].second) << c.packs << " seed " << seed;
            }
            EXPECT_EQ(schedule[4], c.last);
            EXPECT_EQ(schedule[5], c.end);
        }
}

TEST(HitScheduleTest, ASeededScheduleIsFourIntegerDrawsInOrder) {
    // Derived from the rule itself: for 20 packs a = 4 and r = 0, so draw k is Range(4k, 4k + 3) (upper bound
    // excluded) on the global generator, in order k = 0..3, followed by 19 and 23. Replaying exactly those four
    // calls from the same seed gives the expected schedule.
    Random::Seed(20261229);
    std::vector<int> expected;
    for (int k = 0; k < 4; ++k) expected.push_back(Random::Range(4 * k, 4 * k + 3));
    expected.insert(expected.end(), {19, 23});

    Random::Seed(20261229);
    EXPECT_EQ(ScheduleOf(20), expected);
    // Seeding restarts the count, so this covers only the draws of the schedule and not the four
    // made for the expected list.
    EXPECT_EQ(Random::DrawCount(), 4u);

    // Five packs: a = 1, every draw has equal bounds and gives that bound.
    EXPECT_EQ(ScheduleOf(5), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

class HitDecisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        progression.packPool = &pool;
        // The variant is what sets the two packs apart here: a progression pack takes one position
        // and a super pack two.
        progression.variant = std::make_unique<Unpack_Game::Variants::ProgressionPackVariant>();
        super.packPool = &pool;
        super.variant = std::make_unique<Unpack_Game::Variants::SuperPackVariant>();
    }
    PackPool pool, otherPool;
    CardPackData progression, super;
    const std::vector<int> schedule{1, 5, 9, 13, 19, 23};
};

TEST_F(HitDecisionTest, ThePackPositionFollowsTheScheduleUntilItsEndMark) {
    struct Case {
        bool superPack;
        int counter;
        bool hit;
        int after;
    };
    const Case cases[] = {
        {false, 1, true, 2},  {false, 2, false, 3},  {false, 19, true, 20},  {true, 18, true, 20},
        {true, 12, true, 14}, {true, 10, false, 12}, {false, 22, false, 23},
    };
    for (const Case& c : cases) {
        Random::Seed(1);
        int counter = c.counter;
        EXPECT_EQ(HitTimeline::IsHitPack(c.superPack ? super : progression, schedule, counter, &pool), c.hit)
            << "counter " << c.counter;
        EXPECT_EQ(counter, c.after);
        EXPECT_EQ(Random::DrawCount(), 0u) << "a scheduled answer draws nothing";
    }
}

TEST_F(HitDecisionTest, PastTheEndMarkAndInAnotherPoolTheAnswerIsOneTwentyPercentDraw) {
    // 23 is in the schedule, but the moved counter 24 passes the end mark.
    for (uint64_t seed = 0; seed < 50; ++seed) {
        Random::Seed(seed);
        // The same seed is used twice: first to learn what a single draw would decide, then to let
        // the code make that draw itself.
        const bool expected = Random::Value() < 0.2f;
        Random::Seed(seed);
        int counter = 23;
        EXPECT_EQ(HitTimeline::IsHitPack(progression, schedule, counter, &pool), expected);
        EXPECT_EQ(counter, 24);
        EXPECT_EQ(Random::DrawCount(), 1u);

        Random::Seed(seed);
        // Position 1 would be a certain hit in the pack's own pool, so agreement with the draw
        // shows that the schedule was not consulted.
        counter = 1;
        EXPECT_EQ(HitTimeline::IsHitPack(progression, schedule, counter, &otherPool), expected);
        EXPECT_EQ(counter, 1) << "another pool's pack leaves the position alone";
    }
}

}  // namespace

/*
 * Checks a slot's weight against worked values of 33 + 7.5 * (the card's value - half the sum of
 * its two neighbours).
 */
#include "battle/ai/slot_weights.h"

#include <gtest/gtest.h>

namespace {

using namespace TournamentBattle::AI;

constexpr std::nullopt_t Empty = std::nullopt;

struct WeightCase {
    const char* what;
    SlotWeights::Slots slots;
    int slot;
    float weight;
};

class SlotWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(SlotWeightTest, RisesWithTheCardsValueAboveItsNeighboursHalvedSum) {
    const WeightCase& c = GetParam();
    EXPECT_FLOAT_EQ(SlotWeights::Weight(c.slots, c.slot), c.weight) << c.what;
}

// An empty neighbour counts as -2. For {-1, 0, Empty} the sum is -3, halved to -1, which gives 33
// + 7.5 * 1 = 40.5; rounding down would give 48. In the last row slot 2 lies between slots 1 and
// 0, whose sum is -2 + 2 = 0.
INSTANTIATE_TEST_SUITE_P(
    Worked, SlotWeightTest,
    ::testing::Values(WeightCase{"a lone card counts both empty neighbours as -2", {{0, Empty, Empty}}, 0, 48},
                      WeightCase{"keen neighbours lower it", {{1, 0, 2}}, 1, 25.5f},
                      WeightCase{"nine above its neighbours is taken outright", {{0, 9, 0}}, 1, 100.5f},
                      WeightCase{"the halved sum truncates towards zero", {{-1, 0, Empty}}, 1, 40.5f},
                      WeightCase{"the neighbours wrap round the row", {{2, Empty, 1}}, 2, 33 + 7.5f * (1 - 0)}));

TEST(SlotWeights, AnEmptySlotHasNoWeight) { EXPECT_THROW(SlotWeights::Weight({{Empty, 1, 1}}, 0), std::logic_error); }

}  // namespace

/*
 * Checks how a base value takes in several running changes, each weighted by its own progress, and
 * how a finished one becomes part of the base.
 */
#include "ui/counters/value_tween_accumulator.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueTweenAccumulator, ChangesCountInByProgressRoundingTiesToEvenAndFoldWhenDone) {
    struct Case {
        int delta;
        float time;
        int expected;
    };
    // Halves go to the even neighbour: 52.5 and 51.5 both give 52, and 46.5 gives 46. Progress is
    // clamped, so -1 adds nothing and 2 adds the whole 40.
    for (const Case& c : {Case{100, 0.5f, 100}, Case{5, 0.5f, 52}, Case{3, 0.5f, 52}, Case{-7, 0.5f, 46},
                          Case{40, -1.f, 50}, Case{40, 2.f, 90}}) {
        ValueTweenAccumulator value(50);
        value.AddModifier(c.delta)->Update(c.time);
        EXPECT_EQ(value.Value(), c.expected) << c.delta << " at " << c.time;
    }

    ValueTweenAccumulator value(10);
    auto done = value.AddModifier(5);
    auto running = value.AddModifier(-4);
    done->Update(1);
    running->Update(0.5f);
    // 10 + 5 in full - half of 4 = 13.
    EXPECT_EQ(value.Value(), 13);
    // Folded: a late update of the finished change no longer counts, the running one still does.
    done->Update(0);
    running->Update(1);
    EXPECT_EQ(value.Value(), 11);
    value.ModifyBaseValue(-1);
    EXPECT_EQ(value.Value(), 10);
}

}  // namespace

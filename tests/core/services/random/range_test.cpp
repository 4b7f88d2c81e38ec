/*
 * Checks the range types: mapping t to a value and back, drawing random values, and reading and
 * writing JSON. Random values come from the shared generator, so its state can be saved and
 * replayed to see which draws a range makes.
 */
#include "core/services/random/range.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/services/random/random.h"
#include "engine/data/json.h"

namespace {

TEST(RangeTest, IntegerRangesEvaluateTruncatingTowardZero) {
    struct Case {
        int min, max;
        float t;
        int expected;
    };
    // t is clamped to 0..1 first, so 2 gives the maximum. 0.95 of 0..10 is 9.5 and becomes 9; 0.05
    // of -10..0 is -9.5 and becomes -9, where rounding down would give -10. A reversed range works
    // too: 10 to 0 at 0.25 is 7.5, so 7.
    for (const Case& c : {Case{0, 10, 1.f, 10}, Case{0, 10, 0.95f, 9}, Case{0, 10, 2.f, 10}, Case{0, 10, -1.f, 0},
                          Case{-10, 0, 0.05f, -9}, Case{10, 0, 0.25f, 7}})
        EXPECT_EQ(RangeInt(c.min, c.max).Evaluate(c.t), c.expected) << c.min << ".." << c.max << " at " << c.t;
}

TEST(RangeTest, InverseEvaluateIsClampedAndZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(RangeInt(0, 10).InverseEvaluate(5), 0.5f);
    EXPECT_FLOAT_EQ(RangeInt(0, 10).InverseEvaluate(20), 1.f);
    EXPECT_FLOAT_EQ(RangeInt(0, 10).InverseEvaluate(-3), 0.f);
    // An empty range has no width to divide by, so the result is 0 whatever the value.
    EXPECT_FLOAT_EQ(RangeInt(3, 3).InverseEvaluate(7), 0.f);
    EXPECT_FLOAT_EQ(RangeFloat(2, 4).InverseEvaluate(3.5f), 0.75f);
    EXPECT_FLOAT_EQ(RangeFloat(2, 2).InverseEvaluate(3.5f), 0.f);
    EXPECT_THROW(RangeVector2(0, 0, 1, 1).InverseEvaluate({0.5f, 0.5f}), std::logic_error);
    EXPECT_THROW(RangeVector3(0, 0, 0, 1, 1, 1).InverseEvaluate({0.5f, 0.5f, 0.5f}), std::logic_error);
}

TEST(RangeTest, RandomValuesKeepTheirBoundsAndDrawPerComponentInOrder) {
    Random::Seed(4);
    for (int i = 0; i < 500; ++i) {
        const int value = RangeInt(0, 10).RandomValue();
        ASSERT_GE(value, 0);
        // The maximum is excluded, as in Random::Range for integers, while Evaluate can reach it.
        ASSERT_LT(value, 10);
    }
    EXPECT_EQ(RangeInt(3, 3).RandomValue(), 3);

    const RangeVector3 range(0, 10, 20, 1, 11, 21);
    const Random::State before = Random::GetState();
    const glm::vec3 drawn = range.RandomValue();
    Random::SetState(before);
    // Three separate initializers fix the order x, y, z. As arguments of one constructor call the
    // draws could happen in any order.
    const float x = Random::Range(0.f, 1.f), y = Random::Range(10.f, 11.f), z = Random::Range(20.f, 21.f);
    EXPECT_EQ(drawn, glm::vec3(x, y, z));
}

TEST(RangeTest, VectorRangesEvaluateEveryComponentWithOneClampedT) {
    // The constructor takes all the minimums first, then the maximums: x runs from 0 to 2 and y
    // from 10 to 20.
    EXPECT_EQ(RangeVector2(0, 10, 2, 20).Evaluate(0.5f), glm::vec2(1, 15));
    EXPECT_EQ(RangeVector3(0, 0, 0, 1, 2, 4).Evaluate(3.f), glm::vec3(1, 2, 4));
}

TEST(RangeTest, RangesAreSavedAsMinAndMax) {
    RangeFloat pitch(0.5f, 1.25f);
    EXPECT_EQ(Json::Write(pitch), R"({"min":0.5,"max":1.25})");
    RangeVector2 read;
    Json::Read(R"({"min":{"x":1,"y":2},"max":{"x":3,"y":4}})", read, "range");
    EXPECT_EQ(read.max, glm::vec2(3, 4));
    RangeInt partial(2, 8);
    // A key that is absent from the JSON leaves its field as it was, so the minimum stays 2.
    Json::Read(R"({"max":5})", partial, "range");
    EXPECT_EQ(partial.min, 2);
    EXPECT_EQ(partial.max, 5);

    Container<RangeInt> boxed{RangeInt(1, 4)};
    EXPECT_EQ(Json::Write(boxed), R"({"t":{"min":1,"max":4}})");
    Container<float> value;
    Json::Read(R"({"t":2.5})", value, "box");
    EXPECT_EQ(value.t, 2.5f);
}

}  // namespace

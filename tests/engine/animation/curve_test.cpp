/*
 * Evaluates curves at chosen times to pin down how keys, tangents and wrap modes become values.
 * Between two keys the value follows a cubic Hermite segment; outside them the wrap mode first
 * folds the time back into the keyed range. Values held from a key are compared exactly, and most
 * interpolated ones with a tolerance.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Curve, ConstructorsDrawTheirShapes) {
    const Curve line = Curve::Linear(1.f, 10.f, 3.f, 20.f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.f), 15.f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0.f), 10.f);
    EXPECT_EQ(line.Evaluate(9.f), 20.f);

    const Curve s = Curve::EaseInOut();
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.25f), 0.15625f);  // 3t² - 2t³
    EXPECT_FLOAT_EQ(s.Evaluate(0.75f), 0.84375f);

    EXPECT_EQ(Curve::Constant(4.f).Evaluate(-3.f), 4.f);
    EXPECT_EQ(Curve::Constant(4.f).Evaluate(0.6f), 4.f);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.f);
    const Curve single{.keys = {{2.f, 7.f}}};
    // With a lone key there is no segment to interpolate, so its value holds at whatever time is
    // asked for.
    EXPECT_EQ(single.Evaluate(-1.f), 7.f);
}

TEST(Curve, HermiteSegmentsFollowTangentsScaledByTheirSpan) {
    // Leaves the start at slope 2 and arrives flat.
    const Curve steep{.keys = {{0.f, 0.f, 2.f, 2.f}, {1.f, 1.f, 0.f, 0.f}}};
    // At the middle of a segment the value is the mean of the ends plus an eighth of the span
    // times the difference of the tangents: 0.5 + (2 - 0) / 8 = 0.75.
    EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 0.75f);

    // Slope 1 across a span of 2 is a straight line, whatever the span.
    const Curve wide{.keys = {{0.f, 0.f, 1.f, 1.f}, {2.f, 2.f, 1.f, 1.f}}};
    EXPECT_FLOAT_EQ(wide.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(wide.Evaluate(1.3f), 1.3f);

    // Three keys: each time finds its own segment, and every key is met exactly.
    const Curve hill{.keys = {{0.f, 0.f}, {1.f, 5.f}, {3.f, 1.f}}};
    EXPECT_EQ(hill.Evaluate(1.f), 5.f);
    EXPECT_EQ(hill.Evaluate(3.f), 1.f);
    // Equal tangents cancel at a midpoint and leave the plain average: (0 + 5) / 2 here and (5 +
    // 1) / 2 in the next segment.
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(hill.Evaluate(2.f), 3.f);
}

TEST(Curve, WrapModesFoldTimeOutsideTheKeys) {
    struct Case {
        CurveWrap mode;
        float time, expected;
    };
    // A ramp from 0 at time 1 to 1 at time 3.
    const Case cases[] = {
        {CurveWrap::Clamp, 5.f, 1.f},       {CurveWrap::Clamp, -5.f, 0.f},      {CurveWrap::Loop, 3.5f, 0.25f},
        {CurveWrap::Loop, 7.f, 0.f},        {CurveWrap::Loop, 0.f, 0.5f},       {CurveWrap::Loop, -2.5f, 0.25f},
        {CurveWrap::PingPong, 3.5f, 0.75f}, {CurveWrap::PingPong, 5.5f, 0.25f}, {CurveWrap::PingPong, 0.5f, 0.25f},
    };
    // The keyed span is 2. Looping takes 3.5 back to 1.5, a quarter of the way up, and 7 to
    // exactly 1, the bottom of the ramp. Ping-pong mirrors instead: 3.5 becomes 2.5, and 5.5 has
    // turned twice and reads as 1.5.
    for (const auto& [mode, time, expected] : cases) {
        Curve ramp = Curve::Linear(1.f, 0.f, 3.f, 1.f);
        ramp.preWrapMode = ramp.postWrapMode = mode;
        EXPECT_NEAR(ramp.Evaluate(time), expected, 1e-6f) << static_cast<int>(mode) << " at " << time;
    }
    Curve looped = Curve::Linear();
    looped.postWrapMode = CurveWrap::Loop;
    // NaN compares false with everything, so range checks alone would let it through to the
    // folding; the result must still be a finite number.
    EXPECT_EQ(looped.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.f);
    const Curve single{.keys = {{1.f, 3.f}}, .postWrapMode = CurveWrap::PingPong};
    // A single key spans no time, so there is no length to fold by and the wrap mode must not
    // matter.
    EXPECT_EQ(single.Evaluate(8.f), 3.f);
}

}  // namespace

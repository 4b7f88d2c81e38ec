/*
 * Samples the easing functions over the unit interval and checks their ends, known values,
 * symmetry, continuity and response to the shape parameters. Helpers list the eases and measure a
 * curve's peak and its swings around the target, so most tests state a property that holds for a
 * whole family. The ends are compared exactly, since a tween has to finish on its target and not
 * merely near it.
 */
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    // Counts from 0 to InOutBounce, so the enum must have no gaps and must keep that value last;
    // an ease added after it would escape the tests that loop over this list.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

// Goes by the name, so the symmetry check covers an ease only if its name begins this way.
bool IsInOut(Ease ease) { return Eases::Name(ease).starts_with("InOut"); }

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Ease ease : AllEases()) {
        SCOPED_TRACE(Eases::Name(ease));
        // The default shape, then small and large settings, are tried on every ease, so neither
        // overshoot nor amplitude may move the end points.
        for (const EaseShape shape : {EaseShape{}, {0.2f, 0.2f, 0.2f}, {3.f, 3.f, 0.05f}}) {
            EXPECT_EQ(Eases::Evaluate(ease, 0.f, shape), 0.f);
            EXPECT_EQ(Eases::Evaluate(ease, 1.f, shape), 1.f);
            EXPECT_EQ(Eases::Evaluate(ease, -0.5f, shape), 0.f);
            EXPECT_EQ(Eases::Evaluate(ease, 1.5f, shape), 1.f);
            // NaN has to count as the start and must not spread into whatever is being eased.
            EXPECT_EQ(Eases::Evaluate(ease, nan, shape), 0.f);
        }
    }
}

TEST(Ease, FamiliesHaveTheirTextbookValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // An Out ease is its In ease turned round, 1 - In(1 - t), and an InOut ease fits the In shape
    // into the first half: InOutQuad at 0.25 is 2 * 0.25² = 0.125. OutElastic first meets its
    // target a quarter of a period in, at 0.3 / 4 = 0.075, and InElastic mirrors that at 0.925.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutElastic, 0.075f, 1.f},
        {Ease::InElastic, 0.925f, 0.f},
    };
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(Eases::Evaluate(ease, t), expected, 1e-5f) << Eases::Name(ease) << " at " << t;
    }
}

TEST(Ease, InOutEasesAreSymmetricAndEveryEaseIsContinuous) {
    for (const Ease ease : AllEases()) {
        SCOPED_TRACE(Eases::Name(ease));
        float previous = 0.f;
        for (int i = 1; i <= 10000; ++i) {
            const float t = static_cast<float>(i) / 10000.f;
            // At this step size the steepest place is the upright end of a circ ease, where one
            // step climbs about sqrt(2 * 0.0001) = 0.014, inside the limit of 0.03. ASSERT ends
            // the test at the first break instead of reporting thousands of them.
            const float value = Eases::Evaluate(ease, t);
            // Expo jumps by 2^-10 at its ends by design; circ stands upright at one end.
            ASSERT_LT(std::abs(value - previous), 0.03f) << "at " << t;
            previous = value;
            if (IsInOut(ease)) ASSERT_NEAR(Eases::Evaluate(ease, 1.f - t), 1.f - value, 2e-5f) << "at " << t;
        }
    }
}

float Peak(Ease ease, const EaseShape& shape) {
    float peak = 0.f;
    // The samples include t = 1, so a curve that never overshoots peaks at exactly 1.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Eases::Evaluate(ease, i / 1000.f, shape));
    return peak;
}

// Counts changes of side between neighbouring samples, with a value of exactly 1 belonging to the
// upper side. A shorter period swings more often and gives a larger count.
int ZeroCrossingsAroundOne(Ease ease, float period) {
    int crossings = 0;
    for (int i = 1; i <= 1000; ++i) {
        const float a = Eases::Evaluate(ease, (i - 1) / 1000.f, {.period = period}) - 1.f;
        const float b = Eases::Evaluate(ease, i / 1000.f, {.period = period}) - 1.f;
        if ((a < 0.f) != (b < 0.f)) ++crossings;
    }
    return crossings;
}

TEST(Ease, OvershootAndPeriodShapeBackAndElastic) {
    EXPECT_NEAR(Peak(Ease::OutBack, {}), 1.1f, 0.002f);  // the customary 10 % swing
    EXPECT_LT(Peak(Ease::OutBack, {.overshoot = 0.2f}), Peak(Ease::OutBack, {}));
    EXPECT_GT(Peak(Ease::OutBack, {.overshoot = 0.2f}), 1.f);
    // Without overshoot the curve only rises, so its highest sample is the end point and can be
    // compared exactly.
    EXPECT_EQ(Peak(Ease::OutBack, {.overshoot = 0.f}), 1.f);
    EXPECT_NEAR(Peak(Ease::InOutBack, {}), 1.1f, 0.002f);

    // An amplitude below the full distance swings the full distance.
    EXPECT_EQ(Eases::Evaluate(Ease::OutElastic, 0.3f, {.amplitude = 0.2f, .period = 0.2f}),
              Eases::Evaluate(Ease::OutElastic, 0.3f, {.amplitude = 1.f, .period = 0.2f}));
    EXPECT_GT(Peak(Ease::OutElastic, {.amplitude = 2.f}), Peak(Ease::OutElastic, {}));
    EXPECT_GT(ZeroCrossingsAroundOne(Ease::OutElastic, 0.1f), ZeroCrossingsAroundOne(Ease::OutElastic, 0.4f));
    // A period of zero can't be divided by; it must swing as often as a period of 0.3 does.
    EXPECT_EQ(ZeroCrossingsAroundOne(Ease::OutElastic, 0.f), ZeroCrossingsAroundOne(Ease::OutElastic, 0.3f));
}

TEST(Ease, NamesRoundTrip) {
    for (const Ease ease : AllEases()) EXPECT_EQ(Eases::Parse(Eases::Name(ease)), ease);
    EXPECT_EQ(Eases::Name(Ease::InOutSine), "InOutSine");
    // Parsing is case-sensitive, and an unknown name gives nullopt instead of a default ease.
    EXPECT_EQ(Eases::Parse("inoutsine"), std::nullopt);
    EXPECT_EQ(Eases::Parse(""), std::nullopt);
}

}  // namespace

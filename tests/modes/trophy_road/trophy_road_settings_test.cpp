/*
 * Checks how the settings turn trophies and deck power into an opponent's power, and how an
 * authored file is laid over the defaults. The curve maps the trophies' position to a difficulty
 * between -40 and -10 percent, which is taken off the deck power before the challenge and range
 * rules apply. Flat removes chance and position, so the table can give exact numbers.
 */
#include "modes/trophy_road/trophy_road_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "collection/rewards/reward_kinds.h"
#include "modes/trophy_road/trophy_road_types.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

/// The defaults with no random variance and a flat curve at the given position.
TrophyRoadSettings Flat(float curveValue) {
    TrophyRoadSettings settings;
    settings.difficultyVarianceRange = RangeFloat(0.f, 0.f);
    // A single key gives the same value at any position, so the trophy count of 0 passed by the
    // table has no influence.
    settings.difficultyCurve.keys = {{0.f, curveValue, 0.f, 0.f}};
    return settings;
}

TEST(TrophyRoadSettingsTest, OpponentPowerFollowsTheCurveAndItsClamps) {
    struct Case {
        float curve;
        int power;
        bool challenge, easy;
        int expected;
        const char* why;
    };
    // With the curve at 1, a deck of 100 gives 90; a challenge adds floor(0.3 x 90) = 27, and the
    // 117 is cut to 100.
    const Case cases[] = {
        {0.f, 100, false, false, 61, "the ceiling of the float product 60.0000038"},
        {0.f, 100, true, false, 79, "61 + floor(0.3 x 61)"},
        {0.f, 100, false, true, 61, "an easy battle at the bottom is no easier than -40"},
        {1.f, 100, false, true, 85, "-10 lowered by the easy decrement to -15"},
        {1.f, 100, true, false, 100, "the challenge share is clamped to the deck power's top"},
        {1.f, 0, false, false, 20, "no deck power is raised to the bottom"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Flat(c.curve).GetOpponentPower(0, c.power, c.challenge, c.easy), c.expected) << c.why;
}

TEST(TrophyRoadSettingsTest, TheCurveIsReadAtTheTrophiesClampedPosition) {
    TrophyRoadSettings settings = Flat(0.f);
    // The linear curve returns the position itself, so 30000 trophies end at 1 and -10, and -500
    // at 0 and -40.
    settings.difficultyCurve = Curve::Linear();
    LogCapture log;
    EXPECT_EQ(settings.GetOpponentPower(30000, 100, false, false), 90) << "past the span the curve is read at 1";
    EXPECT_EQ(settings.GetOpponentPower(-500, 100, false, false), 61) << "below the span it is read at 0";
    EXPECT_TRUE(log.Has("TrophyRoadProgress: 1 -> t: 1 -> difficulty: -10 -> opponentPower: 90"));
}

TEST(TrophyRoadSettingsTest, AnAuthoredFileKeepsTheDefaultsItLeavesOut) {
    // The reward and road types have to be registered before the load, because the file names them
    // in its "type" fields.
    RegisterRewardTypes();
    RegisterTrophyRoadTypes();
    TempFolder folder;
    UseAssets(folder.Path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(folder.Path() / "Trophy Road.json") << R"({"type": "TrophyRoadSettings", "winTrophiesReward": 40,
        "difficultyCurve": {"keys": [{"time": 0, "value": 0.5}]}, "guaranteedReward": {"type": "CurrentPackReward"}})";
    const auto* settings = Resources::Load<TrophyRoadSettings>("Trophy Road");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->winTrophiesReward, 40);
    EXPECT_EQ(settings->drawTrophiesReward, 30);
    EXPECT_EQ(settings->deckPowerRange.max, 100);
    EXPECT_FLOAT_EQ(settings->difficultyCurve.Evaluate(0.7f), 0.5f);
    EXPECT_NE(dynamic_cast<const CurrentPackReward*>(settings->guaranteedReward.get()), nullptr);
    // Drops the loaded settings so they do not carry over into another test; `settings` must not
    // be used after this.
    Resources::Clear();
}

}  // namespace

/*
 * Checks four separate parts of the mediation layer: the clock that splits played time from
 * background time, the shared outcome of a failed start, the clean-up of revenue values, and the
 * JSON text of the custom ad data. The clock and start-up tests run on the world's frames, while
 * the other two only compare returned values. `GameClock` is static, so the fixture resets it
 * after each test.
 */
#include <gmock/gmock.h>

#include "engine/tasks/tasks.h"
#include "sdk/core/privacy_service.h"
#include "sdk/mediation/game_clock.h"
#include "sdk/mediation/kivo_sdk_analytics.h"
#include "sdk/mediation/mediation_initializer.h"
#include "support/world_fixture.h"

using namespace Kivo::Sdk::Mediation;

namespace {

class MediationLayerTest : public WorldTest {
protected:
    ~MediationLayerTest() override { GameClock::Reset(); }
};

TEST_F(MediationLayerTest, BackgroundTimeCountsOnlyBetweenAPauseAndTheResumeAfterIt) {
    struct Case {
        const char* steps;  // p: pause, r: resume, w: one second passes
        float background;
    };
    const Case cases[] = {
        {"pwwr", 2},     {"ppwwr", 2},  // a second pause keeps the first one's start
        {"rwpwr", 1},                   // a resume without a pause adds nothing
        {"pwrrwpwr", 2},                // nor does a second resume
        {"wwww", 0},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh clock, so a pause left open or time counted by the case
        // before cannot leak in.
        GameClock::Reset();
        GameClock::Init();
        // Taken as a baseline, since only the difference over the steps matters.
        const float start = GameClock::UnpausedUnscaledTime();
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'p') ApplicationEvents::ApplicationPaused.Raise(true);
            if (*step == 'r') ApplicationEvents::ApplicationPaused.Raise(false);
            // Sixty frames make one second on the test's clock.
            if (*step == 'w') RunFrames(60);
        }
        EXPECT_NEAR(GameClock::BackgroundTime(), c.background, 0.05f) << c.steps;
        // Every 'w' is one second, spent either played or in the background. "pwrrwpwr" has three:
        // two fall between a pause and its resume, so the background gets 2 and the played time 1.
        const float played = static_cast<float>(std::count(c.steps, c.steps + std::strlen(c.steps), 'w'));
        EXPECT_NEAR(GameClock::UnpausedUnscaledTime() - start, played - c.background, 0.05f) << c.steps;
    }
}

/// An analytics bridge whose start-up fails, as it does before the SDK's core exists.
struct FailingAnalytics final : IExternalAnalytics {
    int starts = 0;
    std::string UserId() const override { return "user"; }
    Task<void> Initialize() override {
        ++starts;
        // The failure comes a frame late, so the second caller arrives while the first start is
        // still under way.
        co_await Wait::NextFrame();
        throw std::runtime_error("no bridge yet");
    }
    void TrackEvent(KivoGames::KivoPlumo::AnalyticsEvent) override {}
    std::string GetCustomFullScreenAdDataFor(const std::string&, const std::string&) override { return "{}"; }
    std::string GetCustomBannerDataFor(const std::string&, const std::string&) override { return "{}"; }
};

TEST_F(MediationLayerTest, AFailedStartIsReportedToEveryLaterCallerAndNeverTriedAgain) {
    FailingAnalytics analytics;
    MediationInitializer initializer(analytics, KivoGames::KivoPlumo::Privacy::PrivacyService::Instance());
    Task<void> first = initializer.Initialize();
    Task<void> second = initializer.Initialize();
    RunFrames(3);
    // By now the start has failed, so this caller tests the remembered outcome, where `second`
    // tested joining a start in progress.
    Task<void> late = initializer.Initialize();
    RunFrames(1);
    // Pointers are listed because an initializer list would copy the tasks themselves.
    for (const Task<void>* call : {&first, &second, &late}) {
        ASSERT_TRUE(call->IsDone());
        EXPECT_TRUE(call->IsFaulted());
    }
    // Three calls, one start: a retry for the late caller would make this 2.
    EXPECT_EQ(analytics.starts, 1);
}

TEST_F(MediationLayerTest, ARevenueTheNetworkCouldNotTellIsZeroWithPrecisionError) {
    struct Case {
        double revenue;
        double expected;
        const char* precision;
    };
    // A revenue of -1 means unknown, with a small tolerance: -0.99995 still becomes 0 with
    // "error", while -0.998 is far enough away to pass through unchanged. A plain 0 is a real
    // amount and keeps its precision.
    for (const Case& c : {Case{-1, 0, "error"}, Case{-0.99995, 0, "error"}, Case{0, 0, "exact"},
                          Case{0.0125, 0.0125, "exact"}, Case{-0.998, -0.998, "exact"}}) {
        // The precision passed in is "exact" for every case, so an "error" in the result can only
        // come from the conversion.
        const auto data = MediationAdRevenue::CreateAdRevenueData({.adUnitId = "u",
                                                                   .networkName = "Net",
                                                                   .placement = "GetFreePack",
                                                                   .revenue = c.revenue,
                                                                   .revenuePrecision = "exact",
                                                                   .waterfall = std::nullopt});
        EXPECT_EQ(data.Revenue, c.expected) << c.revenue;
        EXPECT_EQ(data.Precision, c.precision) << c.revenue;
        EXPECT_EQ(data.Currency, "USD");
        EXPECT_EQ(data.AdPlacamentName, "GetFreePack");
    }
}

TEST_F(MediationLayerTest, CustomDataKeepsItsKeysInOrderWithNullsAndTheUserPropertiesLast) {
    // The user property "level" clashes with a fixed key and is dropped, so the text keeps the
    // number 7. The other two come out as alpha, zeta although they are listed the other way
    // round, and the quotes inside `CohorixId` are escaped.
    const AdCustomData full{.PlacementName = "LevelCompleted",
                            .ImpressionId = std::nullopt,
                            .CohorixId = "[\"a\"]",
                            .SegmentBitArray = "0101",
                            .TotalPlayTime = 12.5,
                            .Level = 7,
                            .AppVersion = "1.0.0",
                            .AnalyticsProperties = {{"zeta", "1"}, {"alpha", "2"}, {"level", "override"}}};
    EXPECT_EQ(full.ToJsonString(),
              R"({"placement":"LevelCompleted","impression_id":null,"cohorixid":"[\"a\"]","segment_bit_array":"0101",)"
              R"("total_playtime":12.5,"level":7,"app_version":"1.0.0","alpha":"2","zeta":"1"})");
    // Empty values are written as null, not left out, so all four keys are present even when only
    // the placement is known.
    const BannerCustomData banner{.PlacementName = "Home", .ImpressionId = {}, .CohorixId = {}, .SegmentBitArray = {}};
    EXPECT_EQ(banner.ToJsonString(),
              R"({"placement":"Home","impression_id":null,"cohorixid":null,"segment_bit_array":null})");
}

}  // namespace

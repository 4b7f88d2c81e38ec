/*
 * Runs the whole SDK and checks what a game sees of it: ad events, frozen time, tracked analytics,
 * live settings and the screen area left beside a banner. StartSdk replaces a running instance
 * with a new one on the same data folder, so calling it twice in a test acts as an app restart and
 * shows what was kept. The tests then move the SDK on with RunFrames, RunSeconds or RunUntil, as
 * several results arrive only on a later frame.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "sdk/ads/ad_types.h"
#include "sdk/ads/ads_fixture.h"
#include "sdk/core/analytics.h"
#include "sdk/core/banner_safe_area.h"
#include "sdk/core/kivo_plumo.h"
#include "sdk/core/kivo_sdk.h"

using namespace KivoGames::KivoPlumo;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

/// The whole SDK, started as the app starts it, on the shipped files.
class KivoSdkTest : public AdsTest {
protected:
    std::unique_ptr<Kivo::Sdk::KivoSdk> sdk;
    std::vector<std::string> events;

    void StartSdk(const std::string& liveOpsUrl = "") {
        // Destroyed before Start is called; the assignment alone would build the new instance
        // while the old one was still alive.
        sdk.reset();
        RunFrames(1);
        sdk = Kivo::Sdk::KivoSdk::Start(
            {.dataFolder = data, .assetsFolder = BakedAssetsPath(), .liveOpsUrl = liveOpsUrl});
        Events::onRewardedVideoAdStartedEvent.Add(this, [this](const AdInfo&) { events.push_back("started"); });
        Events::onRewardedVideoAdClosedEvent.Add(this, [this](const AdInfo&) { events.push_back("closed"); });
        Events::onRewardedVideoAdShowFailedEvent.Add(this, [this](const AdInfo&) { events.push_back("failed"); });
        Events::onRewardedVideoAdRewardedEvent.Add(this, [this](const VideoAdReward& reward, const AdInfo&) {
            // The amount is part of the text, so the tests check the payment along with the order
            // of events.
            events.push_back("rewarded " + std::to_string(reward.rewardAmount));
        });
    }

    ~KivoSdkTest() override {
        sdk.reset();
        RunFrames(1);
        // The static events outlive this test: its listeners go with it.
        Events::onRewardedVideoAdStartedEvent.RemoveAll(this);
        Events::onRewardedVideoAdClosedEvent.RemoveAll(this);
        Events::onRewardedVideoAdShowFailedEvent.RemoveAll(this);
        Events::onRewardedVideoAdRewardedEvent.RemoveAll(this);
        // Single tests add these two, but under the fixture as owner, which lets them be removed
        // here.
        Events::onBannerAdLoadedEvent.RemoveAll(this);
        AnalyticsEventTracker::EventTracked.RemoveAll(this);
    }

    bool WaitForVideo(double wallSeconds = 10) {
        return RunUntil([] { return KivoPlumo::Bridge()->IsRewardedVideoAdAvailable(); }, wallSeconds);
    }
};

TEST_F(KivoSdkTest, OfflineAVideoFreezesTheGamePaysOnceWhenGrantedNeverWhenClosedAndIsSoonReadyAgain) {
    StartSdk();
    // The tests compare against this starting count, since the total isn't assumed to begin at
    // zero.
    const int watched = Analytics::Ads().RewardedAdsWatched;
    KivoBridge& bridge = *KivoPlumo::Bridge();
    EXPECT_TRUE(bridge.IsPreInitializationCompleted());
    EXPECT_TRUE(bridge.IsInitialized());
    // No video has loaded right after the start, so the show below is refused. The refusal arrives
    // as a failed event, not as an error to the caller.
    EXPECT_FALSE(bridge.IsRewardedVideoAdAvailable());
    bridge.ShowRewardedVideoAd("GetFreePack");
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("failed"));

    ASSERT_TRUE(WaitForVideo());
    EXPECT_TRUE(bridge.IsHighValueRewardedVideoAdAvailable());
    events.clear();
    bridge.ShowHighValueRewardedVideoAd("GetFreePack");
    RunFrames(1);
    // While the video is up, game time stands still and the game's input is held back, yet the tap
    // below still reaches the ad's own button.
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(Input::Suspended());
    Tap("grant-reward-button");
    // The reward comes after the close, so a close alone doesn't tell a game that the player
    // earned nothing.
    EXPECT_THAT(events, ElementsAre("started", "closed", "rewarded 10"));
    EXPECT_EQ(Time::TimeScale(), 1.f);

    // Real time, because the limit below is about how long a player waits for the next video.
    const double closedAt = Time::PreciseRealNow();
    ASSERT_TRUE(WaitForVideo());
    EXPECT_LT(Time::PreciseRealNow() - closedAt, 3.5);
    events.clear();
    bridge.ShowRewardedVideoAd("SkipMinigame");
    RunFrames(1);
    Tap("close-button");
    // Closed without the grant: the same two events, and no reward after them.
    EXPECT_THAT(events, ElementsAre("started", "closed"));
    // Both videos went on screen; the refused show did not.
    EXPECT_EQ(Analytics::Ads().RewardedAdsWatched, watched + 2);
}

TEST_F(KivoSdkTest, AnalyticsGoToTheStandInsFileAndTheUserIdLasts) {
    StartSdk();
    const std::string id = Identifiers::KivoGamesId();
    EXPECT_EQ(id.size(), 36u);
    std::vector<std::string> tracked;
    AnalyticsEventTracker::EventTracked.Add(this,
                                            [&](const AnalyticsEvent& event) { tracked.push_back(event.EventName); });
    Analytics::GameEnded();
    // An event from another thread isn't raised on that thread. After the join the listener has
    // heard only game_ended; mission_started follows on the next frame.
    std::thread([] { Analytics::MissionStarted("from a worker"); }).join();
    EXPECT_THAT(tracked, ElementsAre("game_ended"));
    RunFrames(1);
    EXPECT_THAT(tracked, ElementsAre("game_ended", "mission_started"));
    // The file holds the event's argument as well as its name.
    const std::string log = Files::Read(data / "device" / "analytics.jsonl");
    EXPECT_THAT(log, HasSubstr(R"("name":"game_ended")"));
    EXPECT_THAT(log, HasSubstr("from a worker"));

    // A restart on the same data folder has to find the stored id and no longer count as a fresh
    // install.
    StartSdk();
    EXPECT_EQ(Identifiers::KivoGamesId(), id);
    EXPECT_FALSE(Identifiers::IsFreshInstall());
}

TEST_F(KivoSdkTest, ALiveAnswerChangesTheAdPacingAndTheWaterfallAndSurvivesAnOfflineRestart) {
    const char* answer = R"({"config":{"variant_ids":["b"],"config_hash":"live-1","conf":{"IS_INTERVAL":60,
        "WATERFALL_REWARDED":"{\"MaxWaterfallAttempts\":4,\"Ads\":[{\"AdUnitId\":\"remote-unit\",\"IsHighValue\":false}]}"}}})";
    {
        LoopbackServer server(
            [&](const auto&, httplib::Response& response) { response.set_content(answer, "application/json"); });
        StartSdk(server.Url());
        EXPECT_EQ(KivoGames::Orvex::Config::Store().RawValue("IS_INTERVAL"), "40");  // the shipped answer, at once
        ASSERT_TRUE(RunUntil([&] { return sdk->FirstFetch().IsDone(); }));
        ASSERT_EQ(server.Count(), 1u);
        EXPECT_THAT(server.Bodies()[0], HasSubstr(R"("ti":"lab-0000-placeholder-token")"));
        // The shipped answer has a hash of its own, which the first request names as the one the
        // device holds.
        EXPECT_THAT(server.Bodies()[0], HasSubstr(R"("ch":"shipped-defaults")"));
        // The request carries the same id that analytics uses.
        EXPECT_THAT(server.Bodies()[0], HasSubstr(R"("di":")" + Identifiers::KivoGamesId() + "\""));
    }
    // Run twice: after the live answer, and after a restart with no server, when the values can
    // only come from storage.
    auto check = [] {
        EXPECT_EQ(KivoGames::Orvex::Config::Store().RawValue("IS_INTERVAL"), "60");
        // Goes through the typed handle, so the waterfall text must have been parsed too, not just
        // stored.
        const auto waterfall = Kivo::Sdk::Configuration::Config::GetHandle<Kivo::Sdk::Ads::RewardedWaterfallConfig>();
        EXPECT_EQ(waterfall->Config().MaxWaterfallAttempts, 4);
        ASSERT_EQ(waterfall->Config().Ads.size(), 1u);
        EXPECT_EQ(waterfall->Config().Ads[0].AdUnitId, "remote-unit");
    };
    check();
    int late = 0;
    // Asked for after initialization, the callback still doesn't run inside this call but on the
    // next frame, so a caller can finish its own work first.
    KivoGames::Orvex::Config::WhenInitialized([&] { ++late; });
    EXPECT_EQ(late, 0);
    RunFrames(1);
    EXPECT_EQ(late, 1);
    StartSdk("");
    check();
    // The variant list is read back as JSON text and has survived the restart too.
    EXPECT_EQ(KivoGames::Orvex::Config::CohorixId(), R"(["b"])");
}

TEST_F(KivoSdkTest, TheBannerWaitsForItsLoadAndScreensKeepClearOfItsStrip) {
    StartSdk();
    KivoBridge& bridge = *KivoPlumo::Bridge();
    int loaded = 0;
    Events::onBannerAdLoadedEvent.Add(this, [&](const AdInfo&) { ++loaded; });
    bridge.LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM, std::nullopt, glm::vec4(0));
    bridge.ShowBanner();
    bridge.HideBanner();  // before it loaded: the show it asked for is called off
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    // The banner has loaded but is hidden, so the full 540 by 1170 area is free.
    EXPECT_EQ(BannerSafeAreaHelper::GetBannerAdjustedSafeArea(), glm::vec4(0, 0, 540, 1170));
    bridge.ShowBanner();
    // The strip at the bottom takes 85: the area starts at 85, and its height falls from 1170 to
    // 1085.
    EXPECT_EQ(BannerSafeAreaHelper::GetBannerAdjustedSafeArea(), glm::vec4(0, 85, 540, 1085));
    bridge.HideBanner();
    EXPECT_EQ(BannerSafeAreaHelper::GetBannerAdjustedSafeArea(), glm::vec4(0, 0, 540, 1170));
}

TEST_F(KivoSdkTest, MatchingAnalyticsEventsFetchAgainOnceFiveSecondsAfterTheLastOfThem) {
    LoopbackServer server([](const auto&, httplib::Response& response) {
        response.set_content(R"({"config":{"config_hash":"h1","conf":{"IS_INTERVAL":60},
            "segmentation":{"segment_names":[],"segment_bit_array":"1","segmentation_event_names":["level:level_completed"]}}})",
                             "application/json");
    });
    StartSdk(server.Url());
    ASSERT_TRUE(RunUntil([&] { return sdk->FirstFetch().IsDone(); }));
    ASSERT_EQ(server.Count(), 1u);
    Analytics::LevelCompleted();
    RunSeconds(2);
    // Each match starts the five second wait again, so the fetch is now due at second 7, not at
    // second 5.
    Analytics::LevelCompleted();
    Analytics::Checkpoint("level_completed");  // another category: no match
    // This reaches 6.8 seconds after the first match but only 4.8 after the last. A wait counted
    // from the first would already have sent its request.
    RunSeconds(4.8f);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a request sent early would have arrived by now
    EXPECT_EQ(server.Count(), 1u);
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 2; }));
    // Longer than the whole wait, so a second fetch left over from the earlier match would show up
    // in the count.
    RunSeconds(6);
    EXPECT_EQ(server.Count(), 2u);
}

}  // namespace

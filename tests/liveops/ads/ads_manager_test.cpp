/*
 * Plays the ads service against its offline dummy ads and checks when ads are available, what they
 * do to the game and what offers are told. Start brings up the SDK and the managers, Listen
 * collects the outcomes of one offer in outcomes, and Tap presses a button of the ad on show. A
 * video's outcome arrives through the callbacks of its offer, true when it paid and false
 * otherwise. Countdown reads the time left until the next interstitial may show, which ads pause
 * and then restart or resume. The later tests cover remote pacing values, the banner and the
 * service's lifetime.
 */
#include <gmock/gmock.h>

#include "liveops/ads/ads_service_fixture.h"
#include "sdk/ads/ads_facade.h"
#include "sdk/core/banner_safe_area.h"
#include "support/log_capture.h"
#include "ui/tab_bar/tab_bar.h"

using namespace Advertising;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The length of one frame in seconds, used to state tolerances as a number of frames.
constexpr float Frame = 1.f / 60;

TEST_F(AdsServiceTest, OfflineAVideoFreezesTheGamePaysOnceWhenGrantedNeverWhenClosedAndIsSoonReadyAgain) {
    struct Case {
        const char* button;
        bool paid;
        float countdown;  // the cooldown after a paid video, the interval otherwise
    };
    const Case cases[] = {
        {"grant-reward-button", true, 120},
        {"close-button", false, 40},
        {"fail-to-show-button", false, 40},
    };
    Start(Returning);
    Listen(RewardedVideo::GetFreePack);
    for (const Case& test : cases) {
        ASSERT_TRUE(WaitForVideo()) << test.button;
        // The cases share one running service, so the outcomes of the case before have to be
        // dropped first.
        outcomes.clear();
        LogCapture log;
        Ads().TryToShowRewardedAd(RewardedVideo::GetFreePack);
        RunFrames(1);
        EXPECT_EQ(log.Count("Rewarded video shown: GetFreePack"), 1) << test.button;
        // While the video is up the game stands still in three ways: time scale 0, input suspended
        // and the interstitial countdown paused. The checks after the tap make sure that time and
        // countdown are released.
        EXPECT_EQ(Time::TimeScale(), 0.f) << test.button;
        EXPECT_TRUE(Input::Suspended()) << test.button;
        ASSERT_TRUE(Ads().InterstitialTimer()) << test.button;
        EXPECT_TRUE(Ads().InterstitialTimer()->Paused()) << test.button;
        Tap(test.button);
        RunFrames(3);  // the held close of a video that did not pay settles on the next frame
        // Exactly one outcome is expected: true after the grant, false after a close or a failure
        // to show.
        EXPECT_THAT(outcomes, ElementsAre(test.paid)) << test.button;
        EXPECT_EQ(Time::TimeScale(), 1.f) << test.button;
        EXPECT_FALSE(Ads().InterstitialTimer()->Paused()) << test.button;
        // A paid video sets the longer cooldown of 120 and an unpaid one starts the interval of 40
        // again. The tolerance covers the frames run since the tap.
        EXPECT_NEAR(Countdown(), test.countdown, 5 * Frame) << test.button;

        const double endedAt = Time::PreciseRealNow();
        ASSERT_TRUE(WaitForVideo()) << test.button;
        EXPECT_LT(Time::PreciseRealNow() - endedAt, 3.5) << test.button;
        // More frames after the next video has loaded, to show that the finished one does not
        // report a second time.
        RunFrames(10);
        EXPECT_THAT(outcomes, ElementsAre(test.paid)) << test.button;
    }
}

TEST_F(AdsServiceTest, AVideoThatCannotBeShownReportsFalseToItsOfferOnALaterFrame) {
    Listen(RewardedVideo::GetSuperPack);
    Start(Returning);
    ASSERT_FALSE(Ads().RewardedAvailable());  // the first video is still loading
    Ads().TryToShowRewardedAd(RewardedVideo::GetSuperPack);
    // Nothing may be reported from inside the request itself; the offer hears of the failure when
    // the next frame runs.
    EXPECT_THAT(outcomes, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(outcomes, ElementsAre(false));
    // Loading goes on in this second, but the failed request must neither be tried again nor be
    // reported twice.
    RunSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsServiceTest, WithoutTheSdkNothingIsAvailableAndRequestsOnlyReportFalse) {
    Listen(RewardedVideo::LevelUp);
    // Only the managers are woken, with no SDK started, so the timer stays empty and both kinds of
    // ad stay unavailable.
    WakeManagers(Returning);
    RunSeconds(2);
    EXPECT_FALSE(Ads().RewardedAvailable());
    EXPECT_FALSE(Ads().InterstitialAvailable());
    EXPECT_FALSE(Ads().InterstitialTimer());
    Ads().TryToShowInterstitialAd(Interstitial::LevelCompleted);
    Ads().TryToShowRewardedAd(RewardedVideo::LevelUp);
    RunFrames(1);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(AdsServiceTest, OffersAreToldApartByKeyAndAnOutcomeNobodyWaitsForIsLogged) {
    LogCapture log;
    // An offer is a placement together with a key. The listener waits for bundle-a, so a paid
    // video for bundle-b of the same placement must not reach it and is only logged.
    Listen({RewardedVideo::IAPRVTimerButton, "bundle-a"});
    Start(Returning);
    ASSERT_TRUE(WaitForVideo());
    Ads().TryToShowRewardedAd(RewardedVideo::IAPRVTimerButton, "bundle-b");
    RunFrames(1);
    Tap("grant-reward-button");
    RunFrames(3);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(log.Has("No callbacks for rewardedVideo IAPRVTimerButton/bundle-b"));

    ASSERT_TRUE(WaitForVideo());
    Ads().TryToShowRewardedAd(RewardedVideo::IAPRVTimerButton, "bundle-a");
    RunFrames(1);
    Tap("grant-reward-button");
    RunFrames(3);
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(AdsServiceTest, AReturningPlayerWaitsTheIntervalAndEveryInterstitialStartsItAgain) {
    Start(Returning);
    RunSeconds(1.1f);
    // Still about 40 after 1.1 seconds, so the countdown begins roughly a second after the start.
    // 38 seconds later some 2 remain, and the next 2.5 take it past zero.
    EXPECT_NEAR(Countdown(), 40, 0.2f);
    RunSeconds(38);
    EXPECT_FALSE(Ads().InterstitialAvailable());
    RunSeconds(2.5f);
    ASSERT_TRUE(Ads().InterstitialAvailable());

    Time::SetTimeScale(0.5f);  // whatever the game had set, an ad ends at scale 1
    LogCapture log;
    Ads().TryToShowInterstitialAd(Interstitial::AfterTrophyRoadMatch);
    // No frame has run since the request: availability drops at once, so a second request cannot
    // follow in the same frame.
    EXPECT_FALSE(Ads().InterstitialAvailable());
    RunFrames(1);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(log.Has("Interstitial shown: AfterTrophyRoadMatch"));
    // These 5 seconds pass with the ad open and must not count. After the close the countdown
    // stands at a full 40.
    RunSeconds(5);
    Tap("close-button");
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_NEAR(Countdown(), 40, 3 * Frame);
    EXPECT_FALSE(Ads().InterstitialAvailable());
}

TEST_F(AdsServiceTest, AFreshInstallWaitsItsFirstDelayAcrossVideosAndRestarts) {
    Listen(RewardedVideo::ChallengeLevel);
    Start();
    EXPECT_EQ(Player().timeToStartInterstitialAds, 200.f);
    RunSeconds(50);
    // The delay of 200 seconds is counted down in the player's save. About 49 of the 50 seconds
    // count, since the countdown starts roughly a second in.
    EXPECT_NEAR(Player().timeToStartInterstitialAds, 151, 0.1f);

    // A paid video only pauses the first delay; its end resumes it where it stood, with no cooldown.
    ASSERT_TRUE(WaitForVideo());
    const float before = Countdown();
    Ads().TryToShowRewardedAd(RewardedVideo::ChallengeLevel);
    RunFrames(1);
    Tap("grant-reward-button");
    RunFrames(2);
    EXPECT_THAT(outcomes, ElementsAre(true));
    // Only the frames after the close are taken off. The cooldown of 120 set by a paid video in
    // the returning player's case must not appear here.
    EXPECT_NEAR(Countdown(), before - 2 * Frame, 2 * Frame);

    // The delay left reaches the disk with the section's next save, and a new run goes on from there.
    const float left = Player().timeToStartInterstitialAds;
    Player().SetDirty();
    RunFrames(1);
    Restart();
    // The second before the countdown starts has passed again, so the value is still close to what
    // was left before the restart.
    RunSeconds(1.1f);
    EXPECT_NEAR(Countdown(), left, 0.2f);
    EXPECT_FALSE(Ads().InterstitialAvailable());
}

TEST_F(AdsServiceTest, ALiveAnswerChangesTheAdPacingAndSurvivesAnOfflineRestart) {
    // The answer carries the interval between interstitials and the cooldown after a paid video,
    // both unlike the 40 and 120 seen without it.
    const char* answer = R"({"config":{"variant_ids":["b"],"config_hash":"pacing-1",
        "conf":{"IS_INTERVAL":7,"RV_COOLDOWN":12}}})";
    {
        // The server lives only within this block. Once it closes nothing answers any more, so the
        // later restart is offline.
        LoopbackServer server(
            [&](const auto&, httplib::Response& response) { response.set_content(answer, "application/json"); });
        StartSdk(server.Url());
        ASSERT_TRUE(RunUntil([&] { return sdk->FirstFetch().IsDone(); }));
        ASSERT_EQ(server.Count(), 1u);
    }
    // The managers wake after the first fetch is done, so they start with the fetched pacing.
    WakeManagers(Returning);
    Listen(RewardedVideo::TasksRefresh);
    RunSeconds(1.1f);
    EXPECT_NEAR(Countdown(), 7, 0.2f);
    ASSERT_TRUE(WaitForVideo());
    Ads().TryToShowRewardedAd(RewardedVideo::TasksRefresh);
    RunFrames(1);
    Tap("grant-reward-button");
    EXPECT_THAT(outcomes, ElementsAre(true));
    // The fetched cooldown of 12 applies after a paid video, not the fetched interval of 7.
    EXPECT_NEAR(Countdown(), 12, 3 * Frame);

    ForgetRemoteVariable("IS_INTERVAL", 40);  // so only the cached answer can bring 7 back
    Restart();
    // The variable was put back to 40 before the restart, so a 7 here can only come from the
    // stored answer.
    EXPECT_EQ(DVR::IsInterval().Value(), 7);
    RunSeconds(1.1f);
    EXPECT_NEAR(Countdown(), 7, 0.2f);
    RunSeconds(7);
    RunUntil([&] { return Ads().InterstitialAvailable(); }, 5);
    EXPECT_TRUE(Ads().InterstitialAvailable());
}

/// The banner strip is up: the dummy banner's rectangle is empty while it is hidden.
bool BannerShown() {
    // Before the SDK is up there may be no ads object or no banner; both count as not shown.
    auto* ads = KivoGames::KivoPlumo::KivoPlumo::Ads();
    return ads && ads->Banner && ads->Banner->GetAdRect().height > 0;
}

TEST_F(AdsServiceTest, TheBannerShowsOnlyOnceLoadedAndWhileTheTabBarIsHidden) {
    Start(Returning);
    Object* content = nullptr;
    world.Build([&] {
        content = &Object::Create("Content");
        content->Add<KivoGames::KivoPlumo::BannerSafeAreaHelper>();
    });
    // The lower anchor is a fraction of the screen's height; times 1170 it gives pixels.
    auto contentBottom = [&] { return content->transform.Layout().anchorMin.y * 1170; };
    TabBarTool::TabBar::OnTabBarShown.Raise(false);  // before the banner loaded: nothing to show yet
    EXPECT_FALSE(BannerShown());
    // The bar is up while the banner loads, so finishing the load must not show the strip by
    // itself.
    TabBarTool::TabBar::OnTabBarShown.Raise(true);
    ASSERT_TRUE(RunUntil([&] { return Ads().InterstitialTimer().has_value(); }));
    RunSeconds(4);  // loaded by now, and kept hidden under the bar
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(contentBottom(), 0.f);
    TabBarTool::TabBar::OnTabBarShown.Raise(false);
    EXPECT_TRUE(BannerShown());
    // The strip appears as soon as the event is raised, but the content's anchor follows only when
    // a frame has run.
    RunFrames(1);
    EXPECT_NEAR(contentBottom(), 85.f, 0.01f);  // the screen's content keeps clear of the strip
    TabBarTool::TabBar::OnTabBarShown.Raise(true);
    EXPECT_FALSE(BannerShown());
    RunFrames(1);
    EXPECT_EQ(contentBottom(), 0.f);
    TabBarTool::TabBar::OnTabBarShown.Raise(false);
    EXPECT_TRUE(BannerShown());

    // Buying off ads hides a strip already on show at once, and a later tab bar event must not
    // bring it back.
    Player().SetNoAds(true);
    EXPECT_FALSE(BannerShown());
    TabBarTool::TabBar::OnTabBarShown.Raise(false);
    EXPECT_FALSE(BannerShown());
    // Longer than the interval of 40 seconds, so an interstitial would be due by now. Rewarded
    // videos stay on offer.
    RunSeconds(45);
    EXPECT_FALSE(Ads().InterstitialAvailable());
    EXPECT_TRUE(Ads().RewardedAvailable());
}

TEST_F(AdsServiceTest, APlayerWithNoAdsGetsNoBannerAndNoCountdownButKeepsVideos) {
    // The flag is set in the save as part of the start, so the timer is never set and the banner's
    // object is not found at all, rather than only hidden.
    Start([](PlayerSave& player) { player.SetNoAds(true); });
    TabBarTool::TabBar::OnTabBarShown.Raise(false);
    RunSeconds(45);
    EXPECT_FALSE(Ads().InterstitialTimer());
    EXPECT_FALSE(Ads().InterstitialAvailable());
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Find("KivoDummyAds/BannerAd"), nullptr);
    EXPECT_TRUE(Ads().RewardedAvailable());
}

TEST_F(AdsServiceTest, ASecondServiceDestroysItselfAndTheFirstSurvivesSceneLoads) {
    Start(Returning);
    AdsManager* first = &Ads();
    // The second service must remove its whole object, not just its component, and leave the
    // instance pointing at the first.
    world.Build([] { Object::Create("Another").Add<AdsManager>(); });
    RunFrames(1);
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(Find("Another"), nullptr);
    world.RegisterScene(7, "Next", [](Scene&) {});
    world.LoadScene(7);
    RunFrames(2);
    EXPECT_EQ(AdsManager::Instance(), first);
}

}  // namespace

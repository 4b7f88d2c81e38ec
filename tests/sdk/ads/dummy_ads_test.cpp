/*
 * Drives simulated ads through the fixture's frame loop: providers load, pages are tapped by
 * control name, and the events heard are compared in order. Loads and prompts are tasks, so a test
 * starts one, runs frames until it is done and then reads its result. Time scale, input suspension
 * and screen size are shared state that outlives a page, so tests check that a show gives them
 * back or restore them by hand. The later tests put a scripted provider under the waterfall to see
 * when it retries.
 */
#include <gmock/gmock.h>

#include "engine/tasks/tasks.h"
#include "sdk/ads/ad_waterfall.h"
#include "sdk/ads/ads_facade.h"
#include "sdk/ads/ads_fixture.h"
#include "sdk/ads/dummy_pages.h"
#include "sdk/ads/dummy_providers.h"

using namespace Kivo::Sdk::Ads;
using namespace Kivo::Sdk::Ads::Dummy;
using ::testing::ElementsAre;

namespace {

/// Records a rewarded provider's events in order.
struct Recorder {
    std::vector<std::string> events;
    // Stays empty until a reward arrives, so a test can tell no reward from a reward of nothing.
    std::optional<AdReward> reward;

    // The handlers hold this recorder's address, so it must stay in place and be alive whenever
    // the provider raises an event.
    void Follow(IRewardedAdProvider& provider) {
        provider.AdShown.Add(this, [this](const AdInfo&) { events.push_back("shown"); });
        provider.AdHidden.Add(this, [this](const AdInfo&) { events.push_back("hidden"); });
        provider.AdShowFailed.Add(this, [this](const AdInfo&) { events.push_back("show failed"); });
        provider.AdRewardEarned.Add(this, [this](const AdInfo&, const AdReward& earned) {
            events.push_back("reward");
            reward = earned;
        });
    }
};

class DummyAdsTest : public AdsTest {
protected:
    // Measures with the real clock, as game time would stand still at time scale 0. The result is
    // read only after frames have run until the task is done.
    bool Load(IFullScreenAdProvider& provider, float* seconds = nullptr) {
        const double started = Time::PreciseRealNow();
        Task<bool> load = provider.LoadAdAsync("unit-1");
        RunUntil([&] { return load.IsDone(); });
        if (seconds) *seconds = static_cast<float>(Time::PreciseRealNow() - started);
        return load.Result();
    }
};

TEST_F(DummyAdsTest, ARewardedAdLoadsInRealTimeEvenWhileTheGameIsPaused) {
    DummyRewardedAdProvider provider;
    // With game time stopped, a load that waited on scaled time would never end.
    Time::SetTimeScale(0);
    float seconds = 0;
    EXPECT_TRUE(Load(provider, &seconds));
    EXPECT_NEAR(seconds, 3.f, 0.1f);
    EXPECT_TRUE(provider.CanShowAd("unit-1"));
    // The unit is already loaded, so a second load must answer at once instead of waiting another
    // three seconds.
    float again = 0;
    EXPECT_TRUE(Load(provider, &again));
    EXPECT_LT(again, 0.1f);
}

TEST_F(DummyAdsTest, EachButtonOfTheRewardedPageGivesItsOneOutcome) {
    struct Case {
        const char* button;
        std::vector<std::string> events;
        bool rewarded;
    };
    // The reward comes after the page is hidden, so a listener that grants it does so with the
    // game back in view. Closing gives no reward, and a failed show raises no hidden event.
    const Case cases[] = {
        {"grant-reward-button", {"shown", "hidden", "reward"}, true},
        {"close-button", {"shown", "hidden"}, false},
        {"fail-to-show-button", {"shown", "show failed"}, false},
    };
    for (const Case& test : cases) {
        DummyRewardedAdProvider provider;
        Recorder recorder;
        recorder.Follow(provider);
        ASSERT_TRUE(Load(provider));
        provider.ShowAd("unit-1", "GetFreePack");
        RunFrames(1);
        // While the page is up, the game is frozen and its input held back; both must be undone
        // once any of the three buttons ends the show.
        EXPECT_EQ(Time::TimeScale(), 0.f) << test.button;
        EXPECT_TRUE(Input::Suspended()) << test.button;
        // Lowers the offered amount by one step, which is why the reward below is 9. The other two
        // outcomes ignore the amount.
        Tap("amount-less");
        Tap(test.button);
        EXPECT_EQ(recorder.events, test.events) << test.button;
        EXPECT_EQ(recorder.reward.has_value(), test.rewarded) << test.button;
        if (test.rewarded) EXPECT_EQ(*recorder.reward, (AdReward{"Coins", 9, "GetFreePack"}));
        EXPECT_EQ(Find("KivoDummyAds/RewardedAd"), nullptr) << test.button;
        EXPECT_EQ(Time::TimeScale(), 1.f) << test.button;
        EXPECT_FALSE(Input::Suspended()) << test.button;

        // The show used the ad up.
        provider.ShowAd("unit-1", "GetFreePack");
        // No frame runs in between, so a show without a loaded ad must report its failure within
        // the call itself.
        EXPECT_EQ(recorder.events.back(), "show failed") << test.button;
    }
}

TEST_F(DummyAdsTest, AnInterstitialCloseOrFailureEndsItsShowOnce) {
    for (const char* button : {"close-button", "fail-to-show-button"}) {
        DummyInterstitialAdProvider provider;
        std::vector<std::string> events;
        provider.AdShown.Add(this, [&](const AdInfo&) { events.push_back("shown"); });
        provider.AdHidden.Add(this, [&](const AdInfo&) { events.push_back("hidden"); });
        provider.AdShowFailed.Add(this, [&](const AdInfo&) { events.push_back("show failed"); });
        ASSERT_TRUE(Load(provider));
        provider.ShowAd("unit-1", "LevelCompleted");
        RunFrames(1);
        Tap(button);
        // The first letter tells the buttons apart: "close-button" starts with c and must end in
        // hidden, the other in a failed show.
        EXPECT_THAT(events, ElementsAre("shown", button[0] == 'c' ? "hidden" : "show failed"));
        // The handlers refer to `events`, which is declared after the provider and so destroyed
        // before it. Removing them here means none is left pointing at a vector that is gone.
        provider.AdShown.RemoveAll(this);
        provider.AdHidden.RemoveAll(this);
        provider.AdShowFailed.RemoveAll(this);
    }
}

TEST_F(DummyAdsTest, AFailureToShowClosesARewardedPageAfterwardsButNotAnInterstitialOne) {
    for (const bool rewarded : {false, true}) {
        DummyInterstitialAd* page = nullptr;
        world.Build([&] {
            page = rewarded ? &DummyRewardedAd::Create() : &DummyInterstitialAd::Create();
            // The page is made and given its ad inside Build, so it has its details before the
            // first frame runs.
            page->SetAdInfo({"unit-1", "LevelCompleted"});
        });
        std::vector<std::string> notices;
        page->FailedToShow.Add(this, [&] { notices.push_back("failed"); });
        page->Closed.Add(this, [&] { notices.push_back("closed"); });
        RunFrames(1);
        Tap("fail-to-show-button");
        if (rewarded)
            EXPECT_THAT(notices, ElementsAre("failed", "closed"));
        else
            EXPECT_THAT(notices, ElementsAre("failed"));
        // Either way the page itself must be gone; the two kinds differ only in whether Closed is
        // raised after the failure.
        EXPECT_EQ(Find("fail-to-show-button"), nullptr);
    }
}

TEST_F(DummyAdsTest, ALoadedBannerStaysHiddenUntilShownAndKeepsToItsStrip) {
    DummyBannerAdProvider provider;
    Task<bool> load = provider.LoadAdAsync("banner-1", "home", BannerStyle{});
    RunUntil([&] { return load.IsDone(); });
    ASSERT_TRUE(load.Result());
    EXPECT_TRUE(provider.CanShowAd("banner-1"));
    // Loaded but not shown, the banner takes up no room, so a layout that asks for its rectangle
    // leaves no gap.
    EXPECT_TRUE(provider.GetAdRect("banner-1").IsEmpty());
    provider.ShowAd("banner-1");
    // The default style sits at the bottom. At the top the same 85 pixel strip starts at 1170 - 85
    // = 1085, as y counts up from the bottom.
    EXPECT_EQ(provider.GetAdRect("banner-1"), (AdRect{0, 0, 540, 85}));
    provider.SetAdStyle("banner-1", BannerStyle{BannerPosition::Top, glm::vec4(0)});
    EXPECT_EQ(provider.GetAdRect("banner-1"), (AdRect{0, 1085, 540, 85}));
    provider.DestroyAd("banner-1");
    RunFrames(1);
    EXPECT_FALSE(provider.CanShowAd("banner-1"));
}

TEST_F(DummyAdsTest, TheBannerStripKeepsClearOfEverySafeAreaInsetAndFollowsItsChanges) {
    // The second group is the safe area as x, y, width and height: 30 pixels are kept clear at
    // either side and 60 at the bottom and top.
    Screen::SetSize({540, 1170}, {30, 60, 480, 1050});
    DummyBannerAd* banner = nullptr;
    world.Build([&] { banner = &DummyBannerAd::Create(); });
    banner->SetBannerStyle(BannerStyle{});
    RunFrames(1);
    // Where the strip is drawn is where its rectangle says it is.
    const auto drawn = [&] {
        // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
        // Rounding absorbs the small errors of the canvas scale.
        const auto corners = Find("banner")->transform.WorldCorners();
        return AdRect{static_cast<int>(std::lround(corners[0].x)), static_cast<int>(std::lround(corners[0].y)),
                      static_cast<int>(std::lround(corners[2].x - corners[0].x)),
                      static_cast<int>(std::lround(corners[2].y - corners[0].y))};
    };
    EXPECT_EQ(banner->GetBannerRect(), (AdRect{30, 60, 480, 85}));
    EXPECT_EQ(drawn(), banner->GetBannerRect());
    // Changed while the banner is up: the strip must move to y 100 and widen to 540 without being
    // given its style again.
    Screen::SetSize({540, 1170}, {0, 100, 540, 1000});
    RunFrames(1);
    EXPECT_EQ(banner->GetBannerRect(), (AdRect{0, 100, 540, 85}));
    EXPECT_EQ(drawn(), banner->GetBannerRect());
    // Puts the full screen back as the safe area, so the insets don't carry over into later tests.
    Screen::SetSize({540, 1170});
}

TEST_F(DummyAdsTest, APromptAnswersOnceAndOverlappingPromptsShareTheirContainer) {
    // Both prompts are started before a frame runs and would answer by themselves after two
    // seconds.
    Task<bool> first = LoadAdPromptContainer::Show("unit-1", "Rewarded", 2);
    Task<bool> second = LoadAdPromptContainer::Show("unit-2", "Banner", 2);
    RunFrames(1);
    ASSERT_NE(LoadAdPromptContainer::Instance(), nullptr);
    // Find returns the first match, so these taps reach the earlier prompt. The added time keeps
    // it from running out before it is cancelled.
    Tap("add-time-button");
    Tap("add-time-button");
    Tap("cancel-button");  // the first prompt's: the later one sits below it
    RunUntil([&] { return first.IsDone(); });
    EXPECT_FALSE(first.Result());
    // The second prompt still needs the container, so the first one's end must not take it away.
    EXPECT_NE(LoadAdPromptContainer::Instance(), nullptr);
    const double started = Time::PreciseRealNow();
    RunUntil([&] { return second.IsDone(); });
    EXPECT_TRUE(second.Result());
    // The time added to the first prompt must not lengthen the second, which ends within about its
    // own two seconds.
    EXPECT_LT(Time::PreciseRealNow() - started, 2.5);
    RunFrames(1);
    // The container goes with its last prompt, one frame later at most.
    EXPECT_EQ(LoadAdPromptContainer::Instance(), nullptr);
}

TEST_F(DummyAdsTest, PromptsFollowTheSafeAreaWhileTheyAreShown) {
    // A notch of 70 pixels at the top of a 540 x 1170 screen; the canvas is at half scale, so 40 canvas pixels of
    // margin are 20 on the screen.
    Screen::SetSize({540, 1170}, {0, 50, 540, 1050});
    Task<bool> load = LoadAdPromptContainer::Show("unit-1", "Rewarded", 5);
    RunFrames(2);
    // Corner 1 is the top left, so its y is the upper edge of the prompt.
    const auto promptTop = [&] { return Find("AdLoadPrompt")->transform.WorldCorners()[1].y; };
    // The safe area ends at 50 + 1050 = 1100, which leaves the 70 pixel notch: 1170 - 70 - 20 =
    // 1080. With the height cut to 1000 the inset is 120 and the edge belongs at 1030.
    EXPECT_NEAR(promptTop(), 1170 - 70 - 20, 1);
    // The notch grows (a screen turned, a cut-out shown): within a third of a second the prompt moves clear of it.
    Screen::SetSize({540, 1170}, {0, 50, 540, 1000});
    RunFrames(20);
    EXPECT_NEAR(promptTop(), 1170 - 120 - 20, 1);
    Screen::SetSize({540, 1170});
    Tap("skip-button");
    // Skipping the wait counts as a successful load, unlike cancelling.
    EXPECT_TRUE(load.IsDone() && load.Result());
}

/// A provider whose loads fail until told otherwise, counting them.
class FlakyProvider final : public IRewardedAdProvider {
public:
    bool succeed = false;
    int loads = 0;
    Task<void> InitializeAsync() override { return Tasks::Completed(); }
    bool CanShowAd(const std::string&) const override { return _loaded; }
    void ShowAd(const std::string& unit, const std::string& placement) override {
        // The ad is used up first, so a listener that asks CanShowAd during either event is told
        // there is none.
        _loaded = false;
        AdShown.Raise({unit, placement});
        AdHidden.Raise({unit, placement});
    }
    Task<bool> LoadAdAsync(std::string) override {
        ++loads;
        // A failed load also drops an ad loaded earlier, so the last load alone decides what can
        // be shown.
        _loaded = succeed;
        co_return succeed;
    }

private:
    bool _loaded = false;
};

TEST_F(DummyAdsTest, AWaterfallThatLoadedNothingRunsAgainAfterThirtySecondsWithItsCountReset) {
    FlakyProvider provider;
    AdWaterfallConfig config;
    config.MaxWaterfallAttempts = 2;
    config.ExtraLoadAttempts = 1;
    config.Ads = {{"high", true}, {"normal", false}};
    // The configuration is handed over as a function, so the waterfall can ask for it again when
    // it needs it.
    RewardedAds ads(provider, [&] { return config; });
    Task<void> start = ads.Initialize();
    RunSeconds(3);
    EXPECT_EQ(provider.loads, 6);  // two passes of two units and one extra load
    EXPECT_FALSE(ads.IsAdAvailable());
    provider.succeed = true;
    RunSeconds(30);
    // The seventh load is for the high unit and succeeds, so the pass stops there without trying
    // the normal one.
    EXPECT_EQ(provider.loads, 7);
    EXPECT_TRUE(ads.IsHighValueAdAvailable());

    std::vector<std::string> events;
    ads.Hidden.Add(this, [&](const Kivo::Sdk::Ads::AdInfo&) { events.push_back("hidden"); });
    ads.ShowFailed.Add(this, [&](const Kivo::Sdk::Ads::AdInfo&) { events.push_back("show failed"); });
    // Any reload after the first show must fail, or the second show would find an ad and not
    // report a failure.
    provider.succeed = false;
    ads.ShowAd("SkipMinigame");
    EXPECT_TRUE(events.empty());  // posted: the provider's call has ended before anyone hears
    RunFrames(1);
    ads.ShowAd("SkipMinigame");
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("hidden", "show failed"));
}

TEST(AdWaterfall, ExtraLoadDelaysGrowAndStayBounded) {
    EXPECT_FLOAT_EQ(ExtraLoadDelaySeconds({500, 0.5f}, 0), 0.5f);
    // The expected values fit a first delay of 500 milliseconds that grows by half with each
    // attempt: 0.5 * 1.5 * 1.5 = 1.125 seconds.
    EXPECT_FLOAT_EQ(ExtraLoadDelaySeconds({500, 0.5f}, 2), 1.125f);
    // Growth this steep overflows a float, and the result must still be the 60 second limit. A
    // negative delay becomes 0.
    EXPECT_FLOAT_EQ(ExtraLoadDelaySeconds({1e30f, 1e30f}, 19), 60.f);
    EXPECT_FLOAT_EQ(ExtraLoadDelaySeconds({-5, 0.5f}, 1), 0.f);
}

}  // namespace

/*
 * Starts the whole SDK over simulated ad vendors and follows ads from load to show, reward,
 * failure and the next run. Each test hands `StartSdk` a JSON script that tells the vendors how to
 * answer for each ad unit, then acts through `KivoPlumo::Bridge()`. Results are read in two
 * places: the `events` list, filled by the static rewarded video events, and the .jsonl files that
 * the simulated services write under the data folder, searched with `Lines`. Those files stay when
 * the SDK is started again within a test, so records from all its runs add up.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/files/files.h"
#include "sdk/ads/ads_fixture.h"
#include "sdk/core/kivo_plumo.h"
#include "sdk/core/kivo_sdk.h"
#include "sdk/mediation/ad_quality_monitors.h"

using namespace KivoGames::KivoPlumo;
using ::testing::HasSubstr;

namespace {

// The scripts use these ids as keys and the record searches look for them, so they have to match
// the units that the SDK really loads.
constexpr const char* HighValueVideo = "41c8e27f9a0b6d3e";
constexpr const char* Video = "b9d03a6e4f17c285";

/// The whole SDK over the stand-in ad vendors, as `adBackend=network` starts it, with a script of the test's own.
class MediationSdkTest : public AdsTest {
protected:
    std::unique_ptr<Kivo::Sdk::KivoSdk> sdk;
    std::vector<std::string> events;

    void StartSdk(const std::string& script) {
        // A test may call this more than once. The old SDK has to be gone, and a frame run, before
        // the static ad quality state is reset and a new run starts on the same data folder.
        sdk.reset();
        RunFrames(1);
        Kivo::Sdk::AdQuality::AdQualityInitializer::Reset();
        const auto file = temp.Path() / "ads.json";
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the SDK is given its path.
        std::ofstream(file) << script;
        sdk = Kivo::Sdk::KivoSdk::Start(
            {.dataFolder = data, .assetsFolder = BakedAssetsPath(), .forceDummyAds = false, .adNetworkScript = file});
        Events::onRewardedVideoAdStartedEvent.Add(this, [this](const AdInfo&) { events.push_back("started"); });
        Events::onRewardedVideoAdClosedEvent.Add(this, [this](const AdInfo&) { events.push_back("closed"); });
        Events::onRewardedVideoAdShowFailedEvent.Add(this, [this](const AdInfo&) { events.push_back("failed"); });
        Events::onRewardedVideoAdRewardedEvent.Add(this, [this](const VideoAdReward& reward, const AdInfo&) {
            events.push_back("rewarded " + std::to_string(reward.rewardAmount));
        });
    }

    ~MediationSdkTest() override {
        // Runs before the base fixtures are torn down, so the SDK shuts down while its world and
        // temporary folder still exist.
        sdk.reset();
        RunFrames(1);
        Kivo::Sdk::AdQuality::AdQualityInitializer::Reset();
        // The static events outlive this test: its listeners go with it.
        Events::onRewardedVideoAdStartedEvent.RemoveAll(this);
        Events::onRewardedVideoAdClosedEvent.RemoveAll(this);
        Events::onRewardedVideoAdShowFailedEvent.RemoveAll(this);
        Events::onRewardedVideoAdRewardedEvent.RemoveAll(this);
    }

    bool WaitForVideo(double wallSeconds = 20) {
        // The limit is in real seconds. Running out of time only returns false, so callers assert
        // the result.
        return RunUntil([] { return KivoPlumo::Bridge()->IsRewardedVideoAdAvailable(); }, wallSeconds);
    }

    /// The lines of a stand-in's file that hold every one of the texts, in file order.
    std::vector<std::string> Lines(const char* service, std::initializer_list<std::string> texts) const {
        std::vector<std::string> found;
        // A file that doesn't exist yet simply gives no lines, which lets a test poll for a record
        // before its service has written any. The texts are matched as plain substrings, so JSON
        // nested inside a string has to be searched for with its backslashes.
        std::ifstream file(data / "device" / (std::string(service) + ".jsonl"));
        for (std::string line; std::getline(file, line);)
            if (std::ranges::all_of(texts,
                                    [&](const std::string& text) { return line.find(text) != std::string::npos; }))
                found.push_back(line);
        return found;
    }
};

TEST_F(MediationSdkTest, AVideoFallsThroughToTheUnitThatFillsPaysOnceAndLeavesItsRecords) {
    StartSdk(R"({"units": {")" + std::string(HighValueVideo) + R"(": [{"fill": false}],
                           ")" +
             Video + R"(": [{"revenue": 0.021, "network": "Sim Video", "click": true}]}})");
    ASSERT_TRUE(WaitForVideo());
    // Shows that the video now available is the ordinary unit, since the script leaves the high
    // value one unfilled.
    EXPECT_FALSE(KivoPlumo::Bridge()->IsHighValueRewardedVideoAdAvailable());
    KivoPlumo::Bridge()->ShowRewardedVideoAd("GetFreePack");
    RunFrames(3);
    // The game stands still while the ad is on screen.
    EXPECT_EQ(Time::TimeScale(), 0.f);
    Tap("grant-reward-button");
    RunFrames(3);
    // Counting exact entries checks two things at once: the reward amount is 10, and it is paid a
    // single time.
    EXPECT_EQ(std::ranges::count(events, "rewarded 10"), 1);
    EXPECT_EQ(std::ranges::count(events, "closed"), 1);
    EXPECT_EQ(events.front(), "started");

    // The network saw both loads, the consent and the user id, and the show's custom data.
    EXPECT_EQ(Lines("ad_network", {R"("request":"loadFailed")", HighValueVideo}).size(), 1u);
    EXPECT_EQ(Lines("ad_network", {R"("request":"loaded")", Video}).size(), 1u);
    EXPECT_EQ(Lines("ad_network", {R"("request":"setHasUserConsent")", R"("consent":true)"}).size(), 1u);
    // One record has to name both units, so two settings of one unit each would not match.
    EXPECT_EQ(Lines("ad_network", {"disable_b2b_ad_unit_ids", HighValueVideo, Video}).size(), 1u);
    const auto shows = Lines("ad_network", {R"("request":"show")"});
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_THAT(shows[0], HasSubstr(R"(\"placement\":\"GetFreePack\",\"impression_id\":null)"));
    EXPECT_THAT(shows[0], HasSubstr(R"(\"app_version\":)"));
    // One pre-bid for each rewarded unit's first load, whose outcome travels with that load.
    EXPECT_EQ(Lines("header_bidding", {R"("request":"request")", "pb-rewarded-01"}).size(), 2u);
    EXPECT_EQ(Lines("ad_network", {R"("request":"load")", "prebid_ad_response", HighValueVideo}).size(), 1u);

    // And analytics has the waterfall's story, the revenue record and the time on screen with the click.
    EXPECT_EQ(Lines("analytics", {R"("name":"load_failed")", HighValueVideo, R"(\"wf_error_code\":204)"}).size(), 1u);
    // "Sim Video" is the network named in the script, so the fill's details have to travel all the
    // way to analytics.
    EXPECT_EQ(Lines("analytics", {R"("name":"load_succeeded")", Video, "Sim Video"}).size(), 1u);
    EXPECT_EQ(Lines("analytics", {R"("name":"ad_revenue")", Video, "0.021", "GetFreePack"}).size(), 1u);
    EXPECT_EQ(Lines("analytics", {R"("name":"ad_duration")", Video, R"(\"was_clicked\":true)"}).size(), 1u);
}

TEST_F(MediationSdkTest, ABlockedAdFailsItsLoadAndOneFoundOutLaterIsRefusedAtShowBothReported) {
    // The two units take different paths: "block" makes the high value unit's load fail, while
    // "blockShow" lets the other load and turns it down only when it is shown.
    StartSdk(R"({"units": {")" + std::string(HighValueVideo) + R"(": [{"quality": "block"}],
                           ")" +
             Video + R"(": [{"quality": "blockShow"}]}})");
    ASSERT_TRUE(WaitForVideo());
    // The first block is reported before any show is tried.
    EXPECT_EQ(Lines("analytics", {"vigil_ad_blocked", HighValueVideo}).size(), 1u);
    KivoPlumo::Bridge()->ShowRewardedVideoAd("GetFreePack");
    RunFrames(3);
    // The whole list is compared, so a "started" or "closed" beside the failure would also break
    // the test.
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_TRUE(Lines("ad_network", {R"("request":"show")"}).empty());
    EXPECT_EQ(Lines("analytics", {"vigil_ad_blocked", Video, R"(\"Rewarded\")"}).size(), 1u);
}

TEST_F(MediationSdkTest, ASilentAdQualityServiceHoldsNoAdBackForEver) {
    StartSdk(R"({"default": {"quality": "stall"}})");
    const double started = Time::PreciseRealNow();
    // Gets 40 seconds instead of the usual 20, because the ad becomes available only after the
    // wait for a verdict has run out.
    ASSERT_TRUE(WaitForVideo(40));
    EXPECT_GE(Time::PreciseRealNow() - started, Kivo::Sdk::AdQuality::AdQualityMonitorCore::VerdictTimeoutSeconds);
}

TEST_F(MediationSdkTest, AFailedBannerIsDestroyedBeforeTheNextAttemptMakesAnother) {
    // The list is used up one load at a time: the first attempt finds no ad and the second is
    // filled.
    StartSdk(R"({"units": {"5f3a9c1e7b2d4a60": [{"fill": false}, {"fill": true}]}})");
    ASSERT_TRUE(RunUntil([] { return KivoPlumo::Bridge()->IsInitialized(); }));
    KivoPlumo::Bridge()->LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM, std::nullopt, {0, 0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !Lines("ad_network", {R"("request":"loaded")", "banner"}).empty(); }));
    std::vector<std::string> steps;
    // `Lines` keeps the file's order, so `steps` is the true sequence for this unit. Requests
    // outside the four listed are skipped, and the closing quote in the search makes the whole
    // request name match.
    for (const std::string& line : Lines("ad_network", {"5f3a9c1e7b2d4a60"}))
        for (const char* step : {"createBanner", "destroyBanner", "loadFailed", "loaded"})
            if (line.find(std::string(R"("request":")") + step + '"') != std::string::npos) steps.push_back(step);
    // `destroyBanner` has to stand before the second `createBanner`, so two banners never exist
    // side by side.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"createBanner", "loadFailed", "destroyBanner", "createBanner", "loaded"}));
}

TEST_F(MediationSdkTest, ARunKilledDuringAnAdIsReportedOnceByTheNextRun) {
    StartSdk("{}");
    ASSERT_TRUE(WaitForVideo());
    KivoPlumo::Bridge()->ShowRewardedVideoAd("GetFreePack");
    RunFrames(3);
    // Makes sure the ad really was on screen, or there would be nothing for the next run to
    // report.
    ASSERT_EQ(Lines("ad_network", {R"("request":"displayed")"}).size(), 1u);
    // The run ends with the ad on screen: nothing is cleaned up on the way out of a killed app.
    StartSdk("{}");
    RunUntil([] { return KivoPlumo::Bridge()->IsInitialized(); });
    // The third run checks the "once": the second has already reported the kill, and another
    // report here would make the count below 2.
    StartSdk("{}");
    RunUntil([] { return KivoPlumo::Bridge()->IsInitialized(); });
    const auto killed = Lines("analytics", {"app_killed_during_ad"});
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_THAT(killed[0], HasSubstr(R"(\"ad_type\":\"rv\")"));
    // With an empty script the high value unit is the one that gets shown, so the report has to
    // carry its id over from the run that ended.
    EXPECT_THAT(killed[0], HasSubstr(HighValueVideo));
}

}  // namespace

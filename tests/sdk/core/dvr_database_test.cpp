/*
 * Checks the store that remote settings land in: typed collections of observable values, a
 * database that sorts JSON members into them by kind, and the DVR accessors that read it with
 * built-in defaults. A reader keeps the reference that GetOrCreate returns, and later updates
 * change the value inside that same holder, which is how subscribers hear of them. The DVR tests
 * use one store shared by the process, so a test that changes it has to put the value back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/remote/dvr.h"
#include "sdk/config/orvex_config.h"
#include "support/log_capture.h"

using namespace KivoGames::Orvex;

namespace {

// Keeps every value in the order heard, so a repeated or missing notification shows up and not
// just a wrong last value.
struct Listener {
    std::vector<int> heard;
    void Heard(int value) { heard.push_back(value); }
};

}  // namespace

TEST(DvrCollection, KeysIgnoreCaseAndTheLegacyPrefix) {
    // One leading I_ or s_ is ignored, while another letter or a trailing underscore makes a
    // different name. "I_" with nothing after it doesn't reach FIRST_IS either.
    const struct {
        const char* key;
        bool sameVariable;
    } cases[] = {{"FIRST_IS", true},    {"first_is", true},   {"I_FIRST_IS", true}, {"s_FIRST_IS", true},
                 {"X_FIRST_IS", false}, {"FIRST_IS_", false}, {"I_", false}};
    for (const auto& c : cases) {
        // A new collection for each case, so holders made by earlier keys can't be found.
        DvrCollection<int> ints;
        Observable<int>& first = ints.GetOrCreate("FIRST_IS", 200);
        Observable<int>& asked = ints.GetOrCreate(c.key, 7);
        EXPECT_EQ(&first == &asked, c.sameVariable) << c.key;
        // The default counts only when the holder is created: a key that finds FIRST_IS reads 200,
        // and a new one reads its own 7.
        EXPECT_EQ(asked.Value(), c.sameVariable ? 200 : 7) << c.key;
    }
}

TEST(DvrCollection, AddOrSetChangesTheHolderThatReadersHave) {
    DvrCollection<int> ints;
    Observable<int>& holder = ints.GetOrCreate("IS_INTERVAL", 40);
    Listener listener;
    holder.Subscribe(&listener, &Listener::Heard, false);

    // The result is true only when the key is new. IS_INTERVAL exists since GetOrCreate, so both
    // calls return false, and the second sets 60 over 60, which listeners don't hear.
    EXPECT_FALSE(ints.AddOrSet("is_interval", 60));
    EXPECT_FALSE(ints.AddOrSet("IS_INTERVAL", 60));
    EXPECT_TRUE(ints.AddOrSet("RV_COOLDOWN", 120));

    EXPECT_EQ(holder.Value(), 60);
    EXPECT_EQ(listener.heard, std::vector<int>{60});
    // Both spellings of IS_INTERVAL count as one variable, next to RV_COOLDOWN.
    EXPECT_EQ(ints.Count(), 2u);
    EXPECT_EQ(ints.GetOrCreate("IS_INTERVAL", 1).Value(), 60);
}

TEST(Observable, SubscribeCanHearTheCurrentValueAtOnce) {
    Observable<int> variable(5);
    Listener now, later;
    // The last argument asks for the current value at once: this listener hears 5 here, the other
    // one first hears 6.
    variable.Subscribe(&now, &Listener::Heard, true);
    variable.Subscribe(&later, &Listener::Heard, false);
    variable.SetValue(6);
    // The object and method together name the subscription to end, so the other listener still
    // gets 7.
    variable.Unsubscribe(&now, &Listener::Heard);
    variable.SetValue(7);
    EXPECT_EQ(now.heard, (std::vector<int>{5, 6}));
    EXPECT_EQ(later.heard, (std::vector<int>{6, 7}));
}

TEST(DvrDatabase, UpdateSortsValuesByKindAndSkipsRepeats) {
    DvrDatabase database;
    Observable<int>& firstIs = database.Ints.GetOrCreate("FIRST_IS", 200);
    Listener listener;
    firstIs.Subscribe(&listener, &Listener::Heard, false);

    // A whole number that doesn't fit an int, such as 5000000000 against a limit of 2147483647, is
    // kept as a double. An object is kept as raw text.
    database.Update(R"({"FIRST_IS": 150, "HIGH_VALUE_AD_IS": false, "MA_OFFERS": "[1]", "RATIO": 0.25,
                        "HUGE": 5000000000, "BEYOND": 18446744073709551615, "LOW": -5000000000,
                        "WATERFALL": {"b": 1, "a": 2}})");
    // Nothing really changes here: 150 is repeated, and the object differs only in the order of
    // its members.
    database.Update(R"({"FIRST_IS": 150, "WATERFALL": {"a": 2, "b": 1}})");

    EXPECT_EQ(firstIs.Value(), 150);
    EXPECT_EQ(listener.heard, std::vector<int>{150});
    // The default is the opposite of the expected value, so an entry that was never stored would
    // fail.
    EXPECT_FALSE(database.Booleans.GetOrCreate("HIGH_VALUE_AD_IS", true).Value());
    EXPECT_EQ(database.Strings.GetOrCreate("MA_OFFERS", "").Value(), "[1]");
    EXPECT_DOUBLE_EQ(database.Doubles.GetOrCreate("RATIO", 0).Value(), 0.25);
    EXPECT_DOUBLE_EQ(database.Doubles.GetOrCreate("HUGE", 0).Value(), 5e9);
    // TryGet looks without creating, so a null pointer shows that the value didn't land among the
    // ints as well.
    EXPECT_EQ(database.Ints.TryGet("HUGE"), nullptr);
    // Past every signed range: it must not wrap round into a small whole number.
    EXPECT_DOUBLE_EQ(database.Doubles.GetOrCreate("BEYOND", 0).Value(), 18446744073709551615.0);
    EXPECT_EQ(database.Ints.TryGet("BEYOND"), nullptr);
    EXPECT_DOUBLE_EQ(database.Doubles.GetOrCreate("LOW", 0).Value(), -5e9);
    // Object text is stored with its members sorted, which makes equal objects compare as equal
    // text.
    EXPECT_EQ(database.Raw.GetOrCreate("waterfall", "").Value(), R"({"a":2,"b":1})");
}

TEST(DvrDatabase, UnknownKindsAndBrokenTextAreLoggedAndChangeNothing) {
    DvrDatabase database;
    Observable<int>& firstIs = database.Ints.GetOrCreate("FIRST_IS", 200);
    LogCapture log;
    // Members are judged one by one: the array and the null are skipped, while FIRST_IS is still
    // set to 9.
    database.Update(R"({"LIST": [1, 2], "NOTHING": null, "FIRST_IS": 9})");
    // The closing brace is missing, so the text fails as a whole and its 10 is never applied.
    database.Update(R"({"FIRST_IS": 10)");
    EXPECT_EQ(firstIs.Value(), 9);
    // One error each for the array, the null and the broken text.
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_TRUE(log.Has("Cannot recognize standard type array"));
    EXPECT_TRUE(log.Has("There was an error trying to update DVR database"));
}

TEST(DVR, ReadsTheBuiltInDefaultUntilTheStoreIsUpdated) {
    EXPECT_EQ(DVR::FirstIs().Value(), 200);
    EXPECT_EQ(DVR::RvCooldown().Value(), 120);
    EXPECT_TRUE(DVR::HighValueAdRv().Value());
    EXPECT_EQ(DVR::MaOffers().Value(), "[]");
    EXPECT_EQ(DVR::IsInterval().Value(), 40);

    // The prefixed key reaches the variable that DVR reads as IS_INTERVAL.
    Config::DvrDatabase().Update(R"({"I_IS_INTERVAL": 60})");
    EXPECT_EQ(DVR::IsInterval().Value(), 60);
    // Puts the built-in 40 back, because the store outlives this test.
    Config::DvrDatabase().Update(R"({"IS_INTERVAL": 40})");
}

TEST(DVR, JsonDefaultsDescribeTheWaterfallsAndTheMonitor) {
    const auto quality = nlohmann::json::parse(DVR::AdQualitySdk().Value());
    EXPECT_EQ(quality["MonitorInterstitialAds"], true);
    EXPECT_EQ(quality["Enabled"], false);
    // Searched in the text, not the parsed object, since the line break and two-space indent are
    // part of the default.
    EXPECT_NE(DVR::AdQualitySdk().Value().find("\n  \"AndroidApiKey\""), std::string::npos);

    const auto banner = nlohmann::json::parse(DVR::WaterfallBanner().Value());
    EXPECT_EQ(banner["DefaultBannerStyle"]["BackgroundColor"], "#00000000");
    EXPECT_EQ(banner["Ads"].size(), 1u);
    EXPECT_EQ(banner["Ads"][0]["AdUnitId"], DVR::KivoSdkAdIdMediationAndroidBn().Value());

    const auto rewarded = nlohmann::json::parse(DVR::WaterfallRewarded().Value());
    ASSERT_EQ(rewarded["Ads"].size(), 2u);
    // The high value unit comes before the plain one in the list.
    EXPECT_EQ(rewarded["Ads"][0]["AdUnitId"], DVR::KivoSdkAdIdMediationAndroidRvHv().Value());
    EXPECT_EQ(rewarded["Ads"][0]["IsHighValue"], true);
    EXPECT_EQ(rewarded["Ads"][1]["AdUnitId"], DVR::KivoSdkAdIdMediationAndroidRv().Value());
    EXPECT_EQ(rewarded["ExtraLoadDelay"]["GrowthRate"], 0.5);
    EXPECT_FALSE(rewarded.contains("DefaultBannerStyle"));

    const auto interstitial = nlohmann::json::parse(DVR::WaterfallInterstitial().Value());
    EXPECT_EQ(interstitial["Ads"][0]["AdUnitId"], DVR::KivoSdkAdIdMediationAndroidIsHv().Value());
    for (const auto& id : {DVR::KivoSdkAdIdMediationIosBn().Value(), DVR::KivoSdkAdIdMediationAndroidIs().Value()}) {
        // The ids have a fixed form: 16 lowercase hexadecimal digits.
        EXPECT_EQ(id.size(), 16u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

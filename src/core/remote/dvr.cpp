/*
 * Defines the remotely tunable variables, each under a fixed key with a fallback value. Every
 * accessor goes through Int, Bool or Text, which find or create the variable in the Config
 * database by its key. The structured fallbacks are JSON texts, built by the functions below and
 * kept by Once.
 */
#include "core/remote/dvr.h"

#include <nlohmann/json.hpp>

#include "core/remote/ad_unit_ids.h"
#include "sdk/config/orvex_config.h"

using KivoGames::Orvex::Config;
using Json = nlohmann::ordered_json;

namespace {

// The key string identifies the variable, so renaming a key makes a different variable. The
// fallback here is the value to start from when the key does not exist yet.
DVR::Variable<int>& Int(const char* key, int fallback) { return Config::DvrDatabase().Ints.GetOrCreate(key, fallback); }
DVR::Variable<bool>& Bool(const char* key, bool fallback) {
    return Config::DvrDatabase().Booleans.GetOrCreate(key, fallback);
}
DVR::Variable<std::string>& Text(const char* key, std::string fallback) {
    return Config::DvrDatabase().Strings.GetOrCreate(key, std::move(fallback));
}

// A brace list of pairs that each begin with a string becomes a JSON object, here {"InitialValue":
// 500, "GrowthRate": 0.5}. The banner and both full-screen waterfalls share it, so a change
// affects all three.
Json ExtraLoadDelay() { return {{"InitialValue", 500}, {"GrowthRate", 0.5}}; }

Json Unit(const char* adUnitId, bool highValue) { return {{"AdUnitId", adUnitId}, {"IsHighValue", highValue}}; }

std::string AdQualityDefault() {
    // The ordered JSON type keeps the keys as written here, and dump(2) indents by two spaces, so
    // the text comes out the same on each run.
    const Json config = {{"Enabled", false},         {"AndroidApiKey", ""},         {"IosApiKey", ""},
                         {"IsDebug", false},         {"MonitorRewardedAds", false}, {"MonitorInterstitialAds", true},
                         {"MonitorBannerAds", false}};
    return config.dump(2);
}

std::string BannerWaterfallDefault() {
    // Json::array makes "Ads" a list even with a single unit, where plain braces round one element
    // can collapse into that element. The banner has one normal unit and no high-value one.
    const Json config = {{"DefaultBannerStyle", {{"Position", "Bottom"}, {"BackgroundColor", "#00000000"}}},
                         {"MaxWaterfallAttempts", 10},
                         {"ExtraLoadAttempts", 5},
                         {"ExtraLoadDelay", ExtraLoadDelay()},
                         {"Ads", Json::array({Unit(AdUnitIds::AndroidBanner, false)})}};
    return config.dump(2);
}

// Shared by the interstitial and rewarded defaults, which differ only in their units. Both
// parameters are plain strings, so swapping them would compile and mark the wrong unit as high
// value.
std::string FullScreenWaterfallDefault(const char* highValueUnit, const char* normalUnit) {
    // The high-value unit is listed ahead of the normal one.
    const Json config = {{"MaxWaterfallAttempts", 10},
                         {"ExtraLoadAttempts", 5},
                         {"ExtraLoadDelay", ExtraLoadDelay()},
                         {"Ads", Json::array({Unit(highValueUnit, true), Unit(normalUnit, false)})}};
    return config.dump(2);
}

// Takes no arguments because Once accepts only a parameterless builder; the same goes for the
// rewarded one.
std::string InterstitialWaterfallDefault() {
    return FullScreenWaterfallDefault(AdUnitIds::AndroidInterstitialHighValue, AdUnitIds::AndroidInterstitial);
}

std::string RewardedWaterfallDefault() {
    return FullScreenWaterfallDefault(AdUnitIds::AndroidRewardedHighValue, AdUnitIds::AndroidRewarded);
}

// The JSON defaults are built once; every read after the first finds the variable already made.
template <std::string (*Build)()>
const std::string& Once() {
    // Each Build function gives its own instantiation and so its own static text: the banner's and
    // the interstitial's never mix. It is built on the first call, and C++ makes that
    // initialisation thread-safe.
    static const std::string text = Build();
    return text;
}

}  // namespace

DVR::Variable<int>& DVR::FirstIs() { return Int("FIRST_IS", 200); }
DVR::Variable<int>& DVR::IsInterval() { return Int("IS_INTERVAL", 40); }
DVR::Variable<int>& DVR::RvCooldown() { return Int("RV_COOLDOWN", 120); }
DVR::Variable<bool>& DVR::HighValueAdIs() { return Bool("HIGH_VALUE_AD_IS", true); }
DVR::Variable<bool>& DVR::HighValueAdRv() { return Bool("HIGH_VALUE_AD_RV", true); }
DVR::Variable<int>& DVR::AscensionUnlockCohorix() { return Int("ASCENSION_UNLOCK_COHORIX", 4); }
DVR::Variable<int>& DVR::OnboardingCohorix() { return Int("ONBOARDING_COHORIX", 2); }
DVR::Variable<int>& DVR::TrophyRoadUnlock() { return Int("TROPHY_ROAD_UNLOCK", 2); }
// The trailing underscore is part of the key; without it the lookup would name another variable.
DVR::Variable<bool>& DVR::SimpleSellingSystem() { return Bool("SIMPLE_SELLING_SYSTEM_", true); }
// The fallback is an empty JSON list, so it still parses as JSON.
DVR::Variable<std::string>& DVR::MaOffers() { return Text("MA_OFFERS", "[]"); }
// Text takes its fallback by value, so each call copies the kept string; Once saves the building,
// not the copy.
DVR::Variable<std::string>& DVR::AdQualitySdk() { return Text("AD_QUALITY_SDK", Once<AdQualityDefault>()); }
DVR::Variable<std::string>& DVR::WaterfallBanner() { return Text("WATERFALL_BANNER", Once<BannerWaterfallDefault>()); }
DVR::Variable<std::string>& DVR::WaterfallInterstitial() {
    return Text("WATERFALL_INTERSTITIAL", Once<InterstitialWaterfallDefault>());
}
DVR::Variable<std::string>& DVR::WaterfallRewarded() {
    return Text("WATERFALL_REWARDED", Once<RewardedWaterfallDefault>());
}
// This and the following accessors hold single unit ids under their own keys. Their fallbacks come
// from the same constants as the waterfall defaults, yet they are separate variables: a new value
// in one does not alter the other.
DVR::Variable<std::string>& DVR::KivoSdkAdIdMediationAndroidBn() {
    return Text("KIVO_SDK_AD_ID_MEDIATION_ANDROID_BN", AdUnitIds::AndroidBanner);
}
DVR::Variable<std::string>& DVR::KivoSdkAdIdMediationAndroidIs() {
    return Text("KIVO_SDK_AD_ID_MEDIATION_ANDROID_IS", AdUnitIds::AndroidInterstitial);
}
DVR::Variable<std::string>& DVR::KivoSdkAdIdMediationAndroidIsHv() {
    return Text("KIVO_SDK_AD_ID_MEDIATION_ANDROID_IS_HV", AdUnitIds::AndroidInterstitialHighValue);
}
DVR::Variable<std::string>& DVR::KivoSdkAdIdMediationAndroidRv() {
    return Text("KIVO_SDK_AD_ID_MEDIATION_ANDROID_RV", AdUnitIds::AndroidRewarded);
}
DVR::Variable<std::string>& DVR::KivoSdkAdIdMediationAndroidRvHv() {
    return Text("KIVO_SDK_AD_ID_MEDIATION_ANDROID_RV_HV", AdUnitIds::AndroidRewardedHighValue);
}
DVR::Variable<std::string>& DVR::KivoSdkAdIdMediationIosBn() {
    return Text("KIVO_SDK_AD_ID_MEDIATION_IOS_BN", AdUnitIds::IosBanner);
}

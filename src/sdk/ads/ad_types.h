/*
 * Defines the data and interfaces that pass between the ads facade, its providers and the
 * configuration. Providers are driven through virtual calls and answer through tasks and public
 * events. The config structs carry a ConfigId and a Fields method, which names each stored field
 * once for both reading and writing. Their member initialisers are the defaults.
 */
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/events/event.h"
#include "engine/tasks/task.h"
#include "sdk/core/analytics.h"

/// What the SDK's ads facade and its providers speak: the ad records, the provider interfaces of the three formats
/// and the typed configurations that steer them. A provider raises its events on the main thread; the facade posts
/// them on to the game in the order they came.
namespace Kivo::Sdk::Ads {

// The placement is optional, so an ad without one can be told from an ad whose placement name is
// empty.
struct AdInfo {
    std::string AdUnitId;
    std::optional<std::string> PlacementName;
};

struct AdReward {
    std::string Name;
    int Amount = 0;
    std::optional<std::string> AdPlacementName;

    // Compares the optional as well: a missing placement and an empty one are unequal, though
    // ToString prints both the same.
    bool operator==(const AdReward&) const = default;
    /// "AdReward { Name = coins, Amount = 5, AdPlacementName = shop }"
    std::string ToString() const;
};

enum class BannerPosition { Top, Bottom };

struct BannerStyle {
    BannerPosition Position = BannerPosition::Bottom;
    glm::vec4 BackgroundColor{0, 0, 0, 0};
    // Stores the position as "Top" or "Bottom" and the colour as "#RRGGBBAA", not as numbers.
    void Fields(Archive& archive);
};

/// Integer rectangle in screen pixels, origin bottom-left.
struct AdRect {
    int x = 0, y = 0, width = 0, height = 0;
    // Either side being zero or negative is enough, so the default rectangle is empty.
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const AdRect&) const = default;
};

// What the interstitial and rewarded formats share. ShowAd returns nothing, so the outcome of a
// show is known only from the events, while a load also reports through its task's bool.
class IFullScreenAdProvider {
public:
    virtual ~IFullScreenAdProvider() = default;
    virtual Task<void> InitializeAsync() = 0;
    virtual bool CanShowAd(const std::string& adUnitId) const = 0;
    virtual void ShowAd(const std::string& adUnitId, const std::string& placementName) = 0;
    // The id is taken by value so that a load still running after the call returns doesn't depend
    // on the caller's string.
    virtual Task<bool> LoadAdAsync(std::string adUnitId) = 0;

    Event<const AdInfo&> AdLoaded, AdLoadFailed, AdShown, AdShowFailed, AdHidden, AdClicked;
    /// One record per paid impression.
    Event<const KivoGames::KivoPlumo::AdRevenueData&> AdRevenuePaid;
};

// Adds no members, but keeps the two full-screen formats distinct types, so one can't be passed
// where the other is expected.
class IInterstitialAdProvider : public IFullScreenAdProvider {};

class IRewardedAdProvider : public IFullScreenAdProvider {
public:
    // The reward has an event of its own, separate from AdShown and AdHidden; a listener needs
    // this one to learn the name and amount.
    Event<const AdInfo&, const AdReward&> AdRewardEarned;
};

// Not derived from the full-screen interface: a banner is shown, hidden and destroyed by explicit
// calls, and there are no shown or hidden events to wait for.
class IBannerAdProvider {
public:
    virtual ~IBannerAdProvider() = default;
    virtual Task<void> InitializeAsync() = 0;
    virtual bool CanShowAd(const std::string& adUnitId) const = 0;
    virtual void ShowAd(const std::string& adUnitId) = 0;
    virtual void HideAd(const std::string& adUnitId) = 0;
    virtual void DestroyAd(const std::string& adUnitId) = 0;
    virtual void SetAdStyle(const std::string& adUnitId, const BannerStyle& style) = 0;
    // Placement and style are given at load time, and ShowAd takes just the unit id; SetAdStyle is
    // the way to change the look afterwards. The arguments are by value, as in the full-screen
    // load.
    virtual Task<bool> LoadAdAsync(std::string adUnitId, std::string placementName, BannerStyle style) = 0;
    virtual AdRect GetAdRect(const std::string& adUnitId) const = 0;

    Event<const AdInfo&> AdLoaded, AdLoadFailed, AdClicked;
};

struct AdPlacementConfig {
    std::string AdUnitId;
    bool IsHighValue = false;
    void Fields(Archive& archive) {
        archive("AdUnitId", AdUnitId);
        archive("IsHighValue", IsHighValue);
    }
};

struct GrowthCurve {
    float InitialValue = 500;
    // A fraction, not a percentage: 0.5 adds half again at each iteration and 0 keeps the value
    // constant.
    float GrowthRate = 0.5f;
    /// InitialValue x (1 + GrowthRate)^iterations.
    double GetExponentialGrowth(int iterations) const;
    void Fields(Archive& archive) {
        archive("InitialValue", InitialValue);
        archive("GrowthRate", GrowthRate);
    }
};

// The settings shared by the three formats. Fields isn't virtual, so code that archives one of
// these must do so through its actual type, or a derived type's extra fields are missed.
struct AdWaterfallConfig {
    int MaxWaterfallAttempts = 3;
    int ExtraLoadAttempts = 2;
    GrowthCurve ExtraLoadDelay;
    std::vector<AdPlacementConfig> Ads;

    // The quoted names are the stored keys: renaming a member is harmless, but changing a string
    // stops existing configurations from matching.
    void Fields(Archive& archive) {
        archive("MaxWaterfallAttempts", MaxWaterfallAttempts);
        archive("ExtraLoadAttempts", ExtraLoadAttempts);
        archive("ExtraLoadDelay", ExtraLoadDelay);
        archive("Ads", Ads);
    }
};

// Differs from its base only in the id, which lets rewarded and interstitial ads be tuned
// separately with the same fields.
struct RewardedWaterfallConfig : AdWaterfallConfig {
    static constexpr const char* ConfigId = "sdk-ads-rewarded-waterfall";
};

struct InterstitialWaterfallConfig : AdWaterfallConfig {
    static constexpr const char* ConfigId = "sdk-ads-interstitial-waterfall";
};

struct BannerWaterfallConfig : AdWaterfallConfig {
    static constexpr const char* ConfigId = "sdk-ads-banner-waterfall";
    BannerStyle DefaultBannerStyle;
    void Fields(Archive& archive) {
        // This Fields hides the base's, so without this call the four inherited settings would be
        // neither read nor written.
        AdWaterfallConfig::Fields(archive);
        archive("DefaultBannerStyle", DefaultBannerStyle);
    }
};

struct AdProviderSelectionConfig {
    static constexpr const char* ConfigId = "sdk-ads-ad-provider-selection";
    bool ForceDummyAdsInEditor = true;
    bool ForceDummyAdsOnDevice = false;
    void Fields(Archive& archive) {
        archive("ForceDummyAdsInEditor", ForceDummyAdsInEditor);
        archive("ForceDummyAdsOnDevice", ForceDummyAdsOnDevice);
    }
};

/// The ad policies; this build has none, so every load and show is allowed.
struct AdPolicyConfig {
    static constexpr const char* ConfigId = "sdk-ad-policies";
    // Empty, but it gives the type the same shape as the other registered configurations.
    void Fields(Archive&) {}
};

namespace Dummy {

struct DummyAdsConfig {
    static constexpr const char* ConfigId = "sdk-ads-dummy";
    bool ShowAdPrompts = false;
    float BannerLoadDurationInSeconds = 2;
    float InterstitialLoadDurationInSeconds = 2;
    float RewardedLoadDurationInSeconds = 3;

    // Turns a negative or NaN duration into 0, since neither compares greater than 0. Fields
    // stores the numbers as they come, so code that waits on one should pass it through here.
    static float Duration(float seconds) { return seconds > 0 ? seconds : 0; }
    void Fields(Archive& archive) {
        archive("ShowAdPrompts", ShowAdPrompts);
        archive("BannerLoadDurationInSeconds", BannerLoadDurationInSeconds);
        archive("InterstitialLoadDurationInSeconds", InterstitialLoadDurationInSeconds);
        archive("RewardedLoadDurationInSeconds", RewardedLoadDurationInSeconds);
    }
};

}  // namespace Dummy

/// Registers the ads' config types with the configuration.
void RegisterAdConfigTypes();

}  // namespace Kivo::Sdk::Ads

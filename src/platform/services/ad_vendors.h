#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The three ad vendors' services as the mediation layer uses them: the ad network that loads and shows ads, the
/// ad-quality service that inspects what the network loaded, and the header-bidding service that runs a pre-bid
/// before a load. Each answers through the listeners registered with it, always on the main thread and never inside
/// the call that asked (a load answers in a later frame). A listener must outlive its registration.
namespace AdVendors {

enum class AdFormat { Rewarded, Interstitial, Banner };

/// One mediated network's part in a waterfall.
struct NetworkResponse {
    std::string name;
    std::string loadState;  // "AdLoadNotAttempted", "AdLoaded" or "FailedToLoad"
    std::int64_t latencyMs = 0;
    std::string error;
};

struct WaterfallInfo {
    std::string name;
    std::string testName;
    std::int64_t latencyMs = 0;
    std::vector<NetworkResponse> responses;
};

struct NetworkAdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = -1;  // -1 when the network could not tell
    std::string revenuePrecision;
    std::optional<WaterfallInfo> waterfall;
};

struct NetworkErrorInfo {
    int code = 0;
    std::string message;
    std::optional<WaterfallInfo> waterfall;
};

struct NetworkReward {
    std::string label;
    int amount = 0;
};

/// A banner's layout in density-independent units, origin top-left.
struct BannerLayout {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class BannerAnchor { TopCenter, BottomCenter };

class IFullScreenAdListener {
public:
    virtual ~IFullScreenAdListener() = default;
    virtual void OnAdClicked(const std::string& adUnitId, const NetworkAdInfo& info) = 0;
    virtual void OnAdDisplayed(const std::string& adUnitId, const NetworkAdInfo& info) = 0;
    virtual void OnAdLoaded(const std::string& adUnitId, const NetworkAdInfo& info) = 0;
    virtual void OnAdLoadFailed(const std::string& adUnitId, const NetworkErrorInfo& error) = 0;
    virtual void OnAdDisplayFailed(const std::string& adUnitId, const NetworkErrorInfo& error,
                                   const NetworkAdInfo& info) = 0;
    virtual void OnAdHidden(const std::string& adUnitId, const NetworkAdInfo& info) = 0;
    virtual void OnAdRevenuePaid(const std::string& adUnitId, const NetworkAdInfo& info) = 0;
    /// Rewarded ads only.
    virtual void OnAdRewardReceived(const std::string&, const NetworkReward&, const NetworkAdInfo&) {}
};

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void OnAdClicked(const std::string& adUnitId, const NetworkAdInfo& info) = 0;
    virtual void OnAdLoadFailed(const std::string& adUnitId, const NetworkErrorInfo& error) = 0;
    virtual void OnAdLoaded(const std::string& adUnitId, const NetworkAdInfo& info) = 0;
};

/// A vendor's own object handed through a local extra parameter (a pre-bid's response or error).
using VendorObject = std::shared_ptr<const void>;

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Starts the network; `initialized` runs once it is ready.
    virtual void Initialize(const std::vector<std::string>& adUnitIds, std::function<void()> initialized) = 0;

    virtual void AddListener(AdFormat format, IFullScreenAdListener& listener) = 0;
    virtual void AddBannerListener(IBannerAdListener& listener) = 0;
    virtual void RemoveListeners(const void* listener) = 0;

    virtual void SetExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                   const std::string& value) = 0;
    /// Travels with the unit's next load only.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                        VendorObject value) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

    /// Creating a banner starts its load.
    virtual void CreateBanner(const std::string& adUnitId, BannerAnchor anchor) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, BannerAnchor anchor) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual BannerLayout GetBannerLayout(const std::string& adUnitId) const = 0;
    virtual float ScreenDensity() const = 0;
    virtual float ScreenHeightPixels() const = 0;
};

enum class AdQualityState { Unknown, Verified, Blocked, Reported };

class IAdQualityListener {
public:
    virtual ~IAdQualityListener() = default;
    virtual void OnAdAnalyzed(const std::string& adUnitId) = 0;
    virtual void OnAdBlocked(const std::string& adUnitId) = 0;
};

class IAdQualityService {
public:
    virtual ~IAdQualityService() = default;
    static constexpr const char* ShortName = "Vigil";

    /// `done` runs once, with an error text on failure.
    virtual void Initialize(const std::string& apiKey, bool debug,
                            std::function<void(std::optional<std::string> error)> done) = 0;
    virtual void WatchRewarded(const std::string& adUnitId) = 0;
    virtual void WatchInterstitial(const std::string& adUnitId) = 0;
    virtual void WatchBanner(const std::string& adUnitId, std::optional<std::string> positionName) = 0;
    virtual void StopWatchingBanner(const std::string& adUnitId) = 0;
    virtual AdQualityState State(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void AddListener(IAdQualityListener& listener) = 0;
    virtual void RemoveListener(IAdQualityListener& listener) = 0;
};

struct PreBidRequest {
    enum class Kind { Banner, Video } kind = Kind::Video;
    int width = 0, height = 0;
    std::string slotId;
    std::string mediator;
};

class IHeaderBiddingService {
public:
    virtual ~IHeaderBiddingService() = default;
    static constexpr const char* Name = "Prebid";

    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableLogging() = 0;
    virtual void EnableTestMode() = 0;
    /// Exactly one of the two runs, unless the service never answers.
    virtual void Load(const PreBidRequest& request, std::function<void(VendorObject response)> succeeded,
                      std::function<void(std::string message, VendorObject error)> failed) = 0;
};

}  // namespace AdVendors

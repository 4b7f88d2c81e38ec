#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ad_vendors.h"

class DeviceLog;

/// Offline stand-ins for the three ad vendors, steered by a script so that every path of the mediation layer can be
/// played: a unit fills or fails, stalls, is blocked by the ad-quality service on load or on show, is clicked, pays
/// a revenue and rewards; a pre-bid answers, fails or stalls. Each stand-in appends what it was asked and what it
/// answered to "<data dir>/device/<service>.jsonl" (ad_network, ad_quality, header_bidding).
///
/// The script is a JSON object; every key may be left out:
///   {"initSeconds": 0.5, "qualityInit": "ok" | "fail" | "stall",
///    "default": {LOAD},
///    "units": {"<ad unit id>": [{LOAD}, {LOAD}, ...]}, "prebids": {"<slot id>": "response" | "error" | "stall"}}
/// A LOAD says how one load of the unit goes: {"fill": true, "seconds": 1, "stall": false, "network": "Sim",
/// "revenue": 0.0125, "precision": "exact", "click": false, "displayFail": false,
/// "quality": "verify" | "block" | "blockShow" | "stall"}. A unit's loads
/// are used in order and the last one repeats; a unit without a list uses "default".
///
/// Timing comes from the `Schedule` the owner gives (it runs work after some seconds of real time, on the main
/// thread), and the ads appear through the owner's `IAdPagePresenter`. Main thread only.
namespace AdVendors {

struct SimulatedLoad {
    bool fill = true;
    float seconds = 1;
    bool stall = false;
    std::string network = "Sim Network";
    double revenue = 0.0125;
    std::string precision = "exact";
    bool click = false;
    bool displayFail = false;
    std::string quality = "verify";
};

struct AdScript {
    float initSeconds = 0.5f;
    std::string qualityInit = "ok";
    SimulatedLoad fallback;
    std::map<std::string, std::vector<SimulatedLoad>, std::less<>> units;
    /// How the pre-bid of a slot answers: "response" (also for an unlisted slot), "error" or "stall".
    std::map<std::string, std::string, std::less<>> prebids;

    /// Throws std::invalid_argument naming the fault when the text is not a script.
    static AdScript Parse(std::string_view json);
    /// The script in the file, or the default one for an empty path; a bad file throws.
    static AdScript Load(const std::filesystem::path& file);
};

/// Puts the simulated ads on the screen: a full-screen page per show and a strip per banner.
class IAdPagePresenter {
public:
    struct PageResult {
        enum class Kind { Closed, Failed, Rewarded } kind = Kind::Closed;
        NetworkReward reward;
    };

    virtual ~IAdPagePresenter() = default;
    virtual void ShowPage(AdFormat format, const std::string& adUnitId, const std::string& placement,
                          std::function<void(PageResult)> done) = 0;
    virtual void CreateStrip(const std::string& adUnitId, BannerAnchor anchor, std::function<void()> clicked) = 0;
    virtual void SetStripVisible(const std::string& adUnitId, bool visible) = 0;
    virtual void SetStripAnchor(const std::string& adUnitId, BannerAnchor anchor) = 0;
    virtual void SetStripColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;
    virtual void DestroyStrip(const std::string& adUnitId) = 0;
    /// In screen pixels, origin top-left; zero when the strip is hidden or gone.
    virtual BannerLayout StripLayout(const std::string& adUnitId) const = 0;
    virtual float ScreenHeightPixels() const = 0;
};

using Schedule = std::function<void(float seconds, std::function<void()> work)>;

class SimulatedAdQuality;

class SimulatedAdNetwork final : public IAdNetwork {
public:
    SimulatedAdNetwork(AdScript script, const std::filesystem::path& dataFolder, Schedule schedule,
                       IAdPagePresenter& presenter);
    ~SimulatedAdNetwork() override;

    /// The ad-quality stand-in that inspects this network's loads, when there is one.
    void SetQuality(SimulatedAdQuality* quality) { _quality = quality; }
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool consent) override;
    void Initialize(const std::vector<std::string>& adUnitIds, std::function<void()> initialized) override;
    void AddListener(AdFormat format, IFullScreenAdListener& listener) override;
    void AddBannerListener(IBannerAdListener& listener) override;
    void RemoveListeners(const void* listener) override;
    void SetExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                           const std::string& value) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                VendorObject value) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;
    void CreateBanner(const std::string& adUnitId, BannerAnchor anchor) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) override;
    void UpdateBannerPosition(const std::string& adUnitId, BannerAnchor anchor) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    BannerLayout GetBannerLayout(const std::string& adUnitId) const override;
    float ScreenDensity() const override { return 1; }
    float ScreenHeightPixels() const override { return _presenter.ScreenHeightPixels(); }

private:
    struct Unit {
        size_t loadsDone = 0;
        std::optional<SimulatedLoad> loaded;
        std::map<std::string, std::string, std::less<>> parameters;
        std::vector<std::string> localParameters;
        std::string bannerPlacement;
        bool bannerAlive = false;
    };

    SimulatedLoad NextLoad(Unit& unit, const std::string& adUnitId);
    void Answer(AdFormat format, const std::string& adUnitId, const SimulatedLoad& load);
    void Display(AdFormat format, const std::string& adUnitId, const SimulatedLoad& ad, NetworkAdInfo info);
    void Later(std::function<void()> work, float seconds = 0);
    NetworkAdInfo InfoOf(const std::string& adUnitId, const SimulatedLoad& load, std::string placement) const;
    std::vector<IFullScreenAdListener*> ListenersOf(AdFormat format) const;

    AdScript _script;
    std::unique_ptr<DeviceLog> _log;
    Schedule _schedule;
    IAdPagePresenter& _presenter;
    SimulatedAdQuality* _quality = nullptr;
    std::map<std::string, Unit, std::less<>> _units;
    std::vector<std::pair<AdFormat, IFullScreenAdListener*>> _listeners;
    std::vector<IBannerAdListener*> _bannerListeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SimulatedAdQuality final : public IAdQualityService {
public:
    SimulatedAdQuality(const AdScript& script, const std::filesystem::path& dataFolder, Schedule schedule);
    ~SimulatedAdQuality() override;

    /// The network filled a unit: a watched one is judged as its load says.
    void Inspect(AdFormat format, const std::string& adUnitId, const SimulatedLoad& load);

    void Initialize(const std::string& apiKey, bool debug,
                    std::function<void(std::optional<std::string> error)> done) override;
    void WatchRewarded(const std::string& adUnitId) override;
    void WatchInterstitial(const std::string& adUnitId) override;
    void WatchBanner(const std::string& adUnitId, std::optional<std::string> positionName) override;
    void StopWatchingBanner(const std::string& adUnitId) override;
    AdQualityState State(AdFormat format, const std::string& adUnitId) const override;
    void AddListener(IAdQualityListener& listener) override { _listeners.push_back(&listener); }
    void RemoveListener(IAdQualityListener& listener) override;

private:
    std::string _initOutcome;
    std::unique_ptr<DeviceLog> _log;
    Schedule _schedule;
    bool _started = false;
    std::set<std::string, std::less<>> _watched;
    std::map<std::string, AdQualityState, std::less<>> _states;
    std::vector<IAdQualityListener*> _listeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SimulatedHeaderBidding final : public IHeaderBiddingService {
public:
    SimulatedHeaderBidding(const AdScript& script, const std::filesystem::path& dataFolder, Schedule schedule);
    ~SimulatedHeaderBidding() override;

    void Initialize(const std::string& appId) override;
    void EnableLogging() override;
    void EnableTestMode() override;
    void Load(const PreBidRequest& request, std::function<void(VendorObject)> succeeded,
              std::function<void(std::string, VendorObject)> failed) override;

private:
    std::unique_ptr<DeviceLog> _log;
    Schedule _schedule;
    std::map<std::string, std::string, std::less<>> _prebids;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace AdVendors

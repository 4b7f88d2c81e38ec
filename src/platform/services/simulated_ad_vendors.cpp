/*
 * Plays an ad network, an ad-quality service and a header-bidding service from one parsed script.
 * A network Load picks a scripted outcome and waits its seconds on the schedule; Answer then
 * stores the ad and tells the listeners. Show takes that ad and either reports a failure or goes
 * on to Display, which fires the events and opens the page. After a fill the network hands the
 * load to the quality service, if one is set, which gives its verdict a little later. Work put on
 * the schedule holds a weak pointer to its owner's life token, so it does nothing once the owner
 * is gone.
 */
#include "platform/services/simulated_ad_vendors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "platform/device_log/device_log.h"
#include "platform/files/files.h"

namespace AdVendors {
namespace {

using Json = nlohmann::ordered_json;

// The switch has no default, so a compiler can warn when a new format lacks a name; the last
// return covers values outside the enum.
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Banner: return "banner";
    }
    return "unknown";
}

// A missing key leaves `into` untouched, which is how defaults survive. A value of the wrong kind
// becomes std::invalid_argument naming the key, so callers of Parse needn't know the JSON
// library's exceptions.
template <class T>
void Read(const Json& object, const char* key, T& into) {
    if (!object.contains(key)) return;
    try {
        into = object.at(key).get<T>();
    } catch (const Json::exception&) {
        throw std::invalid_argument(std::string("ad script: '") + key + "' has the wrong kind of value");
    }
}

// The match is exact and case-sensitive: "OK" is refused where "ok" is allowed. Later code
// compares these texts directly, so a misspelt one has to stop here.
void CheckChoice(const std::string& value, std::initializer_list<const char*> allowed, const char* key) {
    if (std::ranges::none_of(allowed, [&](const char* choice) { return value == choice; }))
        throw std::invalid_argument(std::string("ad script: '") + key + "' can't be '" + value + "'");
}

// `load` comes in by value holding the defaults, and the keys present overwrite it. With a default
// revenue of 0.5, a unit load of {"click": true} comes out with revenue 0.5 and click true.
SimulatedLoad ReadLoad(const Json& object, SimulatedLoad load) {
    if (!object.is_object()) throw std::invalid_argument("ad script: a load must be an object");
    Read(object, "fill", load.fill);
    Read(object, "seconds", load.seconds);
    Read(object, "stall", load.stall);
    Read(object, "network", load.network);
    Read(object, "revenue", load.revenue);
    Read(object, "precision", load.precision);
    Read(object, "click", load.click);
    Read(object, "displayFail", load.displayFail);
    Read(object, "quality", load.quality);
    CheckChoice(load.quality, {"verify", "block", "blockShow", "stall"}, "quality");
    // Keeps the wait between 0 and 600 seconds: -3 becomes 0 and 1000 becomes 600.
    load.seconds = std::clamp(load.seconds, 0.f, 600.f);
    return load;
}

// Builds the two-network report that goes with a load. A fill lists the load's network as loaded
// and the backfill as not attempted; a no-fill lists both as failed. A load of 0.25 seconds gives
// a latency of 250 ms.
WaterfallInfo WaterfallOf(const std::string& adUnitId, const SimulatedLoad& load) {
    WaterfallInfo waterfall{.name = "Default " + adUnitId, .testName = "control", .latencyMs = 0, .responses = {}};
    waterfall.latencyMs = static_cast<std::int64_t>(load.seconds * 1000);
    if (!load.fill) {
        waterfall.responses.push_back({"Sim Network", "FailedToLoad", waterfall.latencyMs, "No fill"});
        waterfall.responses.push_back({"Sim Backfill", "FailedToLoad", 0, "No fill"});
    } else {
        waterfall.responses.push_back({load.network, "AdLoaded", waterfall.latencyMs, ""});
        waterfall.responses.push_back({"Sim Backfill", "AdLoadNotAttempted", 0, ""});
    }
    return waterfall;
}

}  // namespace

AdScript AdScript::Parse(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(std::string("ad script is not JSON: ") + error.what());
    }
    if (!json.is_object()) throw std::invalid_argument("ad script must be a JSON object");
    AdScript script;
    Read(json, "initSeconds", script.initSeconds);
    Read(json, "qualityInit", script.qualityInit);
    CheckChoice(script.qualityInit, {"ok", "fail", "stall"}, "qualityInit");
    // Must be read before "units": each unit load starts from script.fallback and would otherwise
    // miss the script's own defaults.
    if (json.contains("default")) script.fallback = ReadLoad(json["default"], {});
    if (json.contains("units")) {
        if (!json["units"].is_object()) throw std::invalid_argument("ad script: 'units' must be an object");
        for (const auto& [unit, loads] : json["units"].items()) {
            // An empty list is refused because NextLoad indexes up to size() - 1, which would wrap
            // around for size 0.
            if (!loads.is_array() || loads.empty())
                throw std::invalid_argument("ad script: unit " + unit + " needs a list of loads");
            for (const Json& load : loads) script.units[unit].push_back(ReadLoad(load, script.fallback));
        }
    }
    if (json.contains("prebids")) {
        for (const auto& [slot, outcome] : json["prebids"].items()) {
            if (!outcome.is_string()) throw std::invalid_argument("ad script: a pre-bid outcome must be a text");
            CheckChoice(outcome.get<std::string>(), {"response", "error", "stall"}, "prebids");
            script.prebids[slot] = outcome.get<std::string>();
        }
    }
    return script;
}

AdScript AdScript::Load(const std::filesystem::path& file) {
    if (file.empty()) return {};
    return Parse(Files::Read(file));
}

SimulatedAdNetwork::SimulatedAdNetwork(AdScript script, const std::filesystem::path& dataFolder, Schedule schedule,
                                       IAdPagePresenter& presenter)
    : _script(std::move(script)),
      _log(std::make_unique<DeviceLog>(dataFolder, "ad_network")),
      _schedule(std::move(schedule)),
      _presenter(presenter) {}

// Defined here, where DeviceLog is a complete type; the header just declares it, and
// std::unique_ptr needs the full type to delete it.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// Runs `work` through the schedule unless this object has been destroyed by then. The lambdas
// passed in capture `this`, so the token is checked before they are called. Even with 0 seconds
// the work goes through the schedule.
void SimulatedAdNetwork::Later(std::function<void()> work, float seconds) {
    _schedule(seconds, [alive = std::weak_ptr<bool>(_alive), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

void SimulatedAdNetwork::SetExtraParameter(const std::string& key, const std::string& value) {
    _log->Append("setExtraParameter", {{"key", key}, {"value", value}});
}

void SimulatedAdNetwork::SetUserId(const std::string& userId) { _log->Append("setUserId", {{"userId", userId}}); }

void SimulatedAdNetwork::SetHasUserConsent(bool consent) { _log->Append("setHasUserConsent", {{"consent", consent}}); }

// Logs the ids joined by commas ("a" and "b" give "a,b") and calls back after the script's
// initSeconds. `initialized` must hold a function, since calling an empty std::function throws.
void SimulatedAdNetwork::Initialize(const std::vector<std::string>& adUnitIds, std::function<void()> initialized) {
    std::string ids;
    for (const std::string& id : adUnitIds) ids += (ids.empty() ? "" : ",") + id;
    _log->Append("initialize", {{"adUnitIds", ids}});
    Later(
        [this, initialized = std::move(initialized)] {
            _log->Append("initialized");
            initialized();
        },
        _script.initSeconds);
}

// Keeps a plain pointer without owning it, so a listener has to be removed before it is destroyed.
// One listener may be added for several formats; adding it twice for the same format makes it hear
// each event twice.
void SimulatedAdNetwork::AddListener(AdFormat format, IFullScreenAdListener& listener) {
    _listeners.emplace_back(format, &listener);
}

void SimulatedAdNetwork::AddBannerListener(IBannerAdListener& listener) { _bannerListeners.push_back(&listener); }

// Compares addresses and drops every match, whatever the format, from both lists. The caller has
// to pass the address of the same interface object it registered.
void SimulatedAdNetwork::RemoveListeners(const void* listener) {
    std::erase_if(_listeners, [&](const auto& entry) { return static_cast<const void*>(entry.second) == listener; });
    std::erase_if(_bannerListeners, [&](IBannerAdListener* entry) { return entry == listener; });
}

// Returns a copy, so a listener may add or remove listeners from inside its callback without
// breaking the loop that is calling it. The change takes effect from the next event.
std::vector<IFullScreenAdListener*> SimulatedAdNetwork::ListenersOf(AdFormat format) const {
    std::vector<IFullScreenAdListener*> listeners;
    for (const auto& [of, listener] : _listeners)
        if (of == format) listeners.push_back(listener);
    return listeners;
}

void SimulatedAdNetwork::SetExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                           const std::string& value) {
    _units[adUnitId].parameters[key] = value;
    _log->Append("setAdUnitParameter",
                 {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"key", key}, {"value", value}});
}

// Records the key alone; the vendor object is not kept. The keys gather on the unit until its next
// Load logs and clears them.
void SimulatedAdNetwork::SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                                VendorObject) {
    _units[adUnitId].localParameters.push_back(key);
    _log->Append("setLocalParameter", {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"key", key}});
}

// Steps through the unit's list and then stays on its last entry: with two loads, the calls use
// index 0, 1, 1, 1 and so on. A unit without a list gets the fallback, and its counter doesn't
// move.
SimulatedLoad SimulatedAdNetwork::NextLoad(Unit& unit, const std::string& adUnitId) {
    const auto scripted = _script.units.find(adUnitId);
    if (scripted == _script.units.end()) return _script.fallback;
    const auto& loads = scripted->second;
    return loads[std::min(unit.loadsDone++, loads.size() - 1)];
}

NetworkAdInfo SimulatedAdNetwork::InfoOf(const std::string& adUnitId, const SimulatedLoad& load,
                                         std::string placement) const {
    return {.adUnitId = adUnitId,
            .networkName = load.network,
            .placement = std::move(placement),
            .revenue = load.revenue,
            .revenuePrecision = load.precision,
            .waterfall = WaterfallOf(adUnitId, load)};
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = _units[adUnitId];
    const SimulatedLoad load = NextLoad(unit, adUnitId);
    std::string locals;
    for (const std::string& key : unit.localParameters) locals += (locals.empty() ? "" : ",") + key;
    // Local parameters count for one load, so the next one starts with none.
    unit.localParameters.clear();
    _log->Append("load", {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"localParameters", locals}});
    // A stalled load is logged but gets no answer, neither success nor failure. NextLoad has
    // already run, so the stall has used up its place in the list.
    if (load.stall) return;
    // The lambda copies the id and the load, because the caller's string may be gone when the
    // answer is due.
    Later([this, format, adUnitId, load] { Answer(format, adUnitId, load); }, load.seconds);
}

void SimulatedAdNetwork::Answer(AdFormat format, const std::string& adUnitId, const SimulatedLoad& load) {
    Unit& unit = _units[adUnitId];
    // The banner was destroyed while its load was under way; answering now would store an ad for a
    // strip that no longer exists.
    if (format == AdFormat::Banner && !unit.bannerAlive) return;
    // The placement is read now, not when Load was called, so one set during the wait still
    // reaches the listeners. For full-screen units it stays empty unless SetBannerPlacement was
    // called with their id.
    const NetworkAdInfo info = InfoOf(adUnitId, load, unit.bannerPlacement);
    if (!load.fill) {
        _log->Append("loadFailed",
                     {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"code", std::int64_t{204}}});
        const NetworkErrorInfo error{.code = 204, .message = "No fill", .waterfall = info.waterfall};
        if (format == AdFormat::Banner) {
            // Loops over a copy of the list, for the same reason as ListenersOf.
            for (IBannerAdListener* listener : std::vector(_bannerListeners)) listener->OnAdLoadFailed(adUnitId, error);
        } else {
            for (IFullScreenAdListener* listener : ListenersOf(format)) listener->OnAdLoadFailed(adUnitId, error);
        }
        return;
    }
    // Stored before the listeners are told, so one that calls IsReady or Show from OnAdLoaded
    // finds the ad. A no-fill returns earlier and leaves an ad from a previous load in place.
    unit.loaded = load;
    _log->Append("loaded", {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"network", load.network}});
    if (format == AdFormat::Banner) {
        for (IBannerAdListener* listener : std::vector(_bannerListeners)) listener->OnAdLoaded(adUnitId, info);
    } else {
        for (IFullScreenAdListener* listener : ListenersOf(format)) listener->OnAdLoaded(adUnitId, info);
    }
    if (_quality) _quality->Inspect(format, adUnitId, load);
}

// Looks up by id alone and ignores the format. Using find keeps a mere question from creating a
// unit.
bool SimulatedAdNetwork::IsReady(AdFormat, const std::string& adUnitId) const {
    const auto unit = _units.find(adUnitId);
    return unit != _units.end() && unit->second.loaded.has_value();
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) {
    _log->Append(
        "show",
        {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"placement", placement}, {"customData", customData}});
    Unit& unit = _units[adUnitId];
    // Takes the ad out of the unit, so one load serves one show. A second Show without a new Load
    // finds nothing and ends in OnAdDisplayFailed; an ad scripted with displayFail is used up as
    // well.
    const std::optional<SimulatedLoad> ad = std::exchange(unit.loaded, std::nullopt);
    // With no ad to describe, the fallback load fills in the network and revenue details that the
    // failure callback carries.
    const NetworkAdInfo info = InfoOf(adUnitId, ad.value_or(_script.fallback), placement);
    if (!ad || ad->displayFail) {
        Later([this, format, adUnitId, info] {
            _log->Append("displayFailed", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
            const NetworkErrorInfo error{.code = -23, .message = "Ad not ready", .waterfall = std::nullopt};
            for (IFullScreenAdListener* listener : ListenersOf(format))
                listener->OnAdDisplayFailed(adUnitId, error, info);
        });
        return;
    }
    Later([this, format, adUnitId, ad = *ad, info] { Display(format, adUnitId, ad, info); });
}

// Reports displayed, then revenue paid, then a click if the script asks for one, and after that
// opens the page. The closing events wait for the page's result.
void SimulatedAdNetwork::Display(AdFormat format, const std::string& adUnitId, const SimulatedLoad& ad,
                                 NetworkAdInfo info) {
    _log->Append("displayed", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
    for (IFullScreenAdListener* listener : ListenersOf(format)) listener->OnAdDisplayed(adUnitId, info);
    _log->Append(
        "revenuePaid",
        {{"format", FormatName(format)}, {"adUnitId", adUnitId}, {"revenue", ad.revenue}, {"precision", ad.precision}});
    for (IFullScreenAdListener* listener : ListenersOf(format)) listener->OnAdRevenuePaid(adUnitId, info);
    if (ad.click) {
        _log->Append("clicked", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
        for (IFullScreenAdListener* listener : ListenersOf(format)) listener->OnAdClicked(adUnitId, info);
    }
    // `info` is copied into the callback, not moved: info.placement is passed by reference in this
    // same call, and a move could leave it empty.
    _presenter.ShowPage(
        format, adUnitId, info.placement, [this, format, adUnitId, info](IAdPagePresenter::PageResult result) {
            Later([this, format, adUnitId, info, result] {
                using Kind = IAdPagePresenter::PageResult::Kind;
                // A failure during play ends the show here, with neither a reward nor OnAdHidden,
                // though OnAdDisplayed and OnAdRevenuePaid have already been sent.
                if (result.kind == Kind::Failed) {
                    _log->Append("displayFailed", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
                    const NetworkErrorInfo error{.code = -5, .message = "The ad failed while playing", .waterfall = {}};
                    for (IFullScreenAdListener* listener : ListenersOf(format))
                        listener->OnAdDisplayFailed(adUnitId, error, info);
                    return;
                }
                // The reward comes before OnAdHidden, so a listener knows the outcome when the ad
                // closes. A page that was simply closed skips this and goes straight to hidden.
                if (result.kind == Kind::Rewarded) {
                    _log->Append("rewardReceived", {{"adUnitId", adUnitId},
                                                    {"label", result.reward.label},
                                                    {"amount", std::int64_t{result.reward.amount}}});
                    for (IFullScreenAdListener* listener : ListenersOf(format))
                        listener->OnAdRewardReceived(adUnitId, result.reward, info);
                }
                _log->Append("hidden", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
                for (IFullScreenAdListener* listener : ListenersOf(format)) listener->OnAdHidden(adUnitId, info);
            });
        });
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, BannerAnchor anchor) {
    Unit& unit = _units[adUnitId];
    // Set before Load below, since Answer drops banner results while this is false.
    unit.bannerAlive = true;
    _presenter.CreateStrip(adUnitId, anchor, [this, adUnitId] {
        // The unit is looked up at the moment of the click, so the event describes the ad loaded
        // then. A click on a strip with no ad is ignored.
        const auto found = _units.find(adUnitId);
        if (found == _units.end() || !found->second.loaded) return;
        _log->Append("clicked", {{"format", "banner"}, {"adUnitId", adUnitId}});
        const NetworkAdInfo info = InfoOf(adUnitId, *found->second.loaded, found->second.bannerPlacement);
        for (IBannerAdListener* listener : std::vector(_bannerListeners)) listener->OnAdClicked(adUnitId, info);
    });
    _log->Append("createBanner", {{"adUnitId", adUnitId}, {"top", anchor == BannerAnchor::TopCenter}});
    Load(AdFormat::Banner, adUnitId);
}

void SimulatedAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) {
    _presenter.SetStripColor(adUnitId, r, g, b, a);
}

void SimulatedAdNetwork::UpdateBannerPosition(const std::string& adUnitId, BannerAnchor anchor) {
    _presenter.SetStripAnchor(adUnitId, anchor);
}

// Affects later answers and clicks; an OnAdLoaded already sent keeps the placement it had.
void SimulatedAdNetwork::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    _units[adUnitId].bannerPlacement = placement;
}

void SimulatedAdNetwork::SetBannerCustomData(const std::string& adUnitId, const std::string& customData) {
    _log->Append("setBannerCustomData", {{"adUnitId", adUnitId}, {"customData", customData}});
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    const auto unit = _units.find(adUnitId);
    // A banner shows once its ad came; until then the network keeps the request.
    _presenter.SetStripVisible(adUnitId, unit != _units.end() && unit->second.loaded.has_value());
    _log->Append("showBanner", {{"adUnitId", adUnitId}});
}

// Hides the strip but keeps the loaded ad, so ShowBanner can bring it back without another load.
void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
    _presenter.SetStripVisible(adUnitId, false);
    _log->Append("hideBanner", {{"adUnitId", adUnitId}});
}

// Clears the ad and makes Answer drop a load still under way. loadsDone is kept: with two scripted
// loads, a banner destroyed after the first and created again gets the second.
void SimulatedAdNetwork::DestroyBanner(const std::string& adUnitId) {
    Unit& unit = _units[adUnitId];
    unit.bannerAlive = false;
    unit.loaded.reset();
    _presenter.DestroyStrip(adUnitId);
    _log->Append("destroyBanner", {{"adUnitId", adUnitId}});
}

BannerLayout SimulatedAdNetwork::GetBannerLayout(const std::string& adUnitId) const {
    return _presenter.StripLayout(adUnitId);
}

// Copies the one script value it needs, so the script needn't outlive the constructor.
SimulatedAdQuality::SimulatedAdQuality(const AdScript& script, const std::filesystem::path& dataFolder,
                                       Schedule schedule)
    : _initOutcome(script.qualityInit),
      _log(std::make_unique<DeviceLog>(dataFolder, "ad_quality")),
      _schedule(std::move(schedule)) {}

SimulatedAdQuality::~SimulatedAdQuality() = default;

void SimulatedAdQuality::Initialize(const std::string& apiKey, bool debug,
                                    std::function<void(std::optional<std::string>)> done) {
    // The key itself stays out of the record.
    _log->Append("initialize", {{"hasKey", !apiKey.empty()}, {"debug", debug}});
    // On "stall", `done` is not called and _started stays false, so Inspect gives no verdicts.
    if (_initOutcome == "stall") return;
    _schedule(0.2f, [this, alive = std::weak_ptr<bool>(_alive), done = std::move(done)] {
        if (!alive.lock()) return;
        // The script alone decides the result; the key's content isn't checked. For "ok", `done`
        // gets no error; for "fail" it gets "invalid key". _started is set first, so loads filled
        // from inside `done` can already be inspected.
        _started = _initOutcome == "ok";
        _log->Append("initialized", {{"ok", _started}});
        done(_started ? std::nullopt : std::optional<std::string>("invalid key"));
    });
}

void SimulatedAdQuality::WatchRewarded(const std::string& adUnitId) {
    _watched.insert(adUnitId);
    _log->Append("watch", {{"format", "rewarded"}, {"adUnitId", adUnitId}});
}

void SimulatedAdQuality::WatchInterstitial(const std::string& adUnitId) {
    _watched.insert(adUnitId);
    _log->Append("watch", {{"format", "interstitial"}, {"adUnitId", adUnitId}});
}

void SimulatedAdQuality::WatchBanner(const std::string& adUnitId, std::optional<std::string> positionName) {
    _watched.insert(adUnitId);
    _log->Append("watch", {{"format", "banner"}, {"adUnitId", adUnitId}, {"position", positionName.value_or("")}});
}

// Stops later inspections, but a verdict already given stays in _states and is still returned by
// State.
void SimulatedAdQuality::StopWatchingBanner(const std::string& adUnitId) {
    _watched.erase(adUnitId);
    _log->Append("stopWatching", {{"adUnitId", adUnitId}});
}

// Gives the latest verdict for the id, whatever the format, or Unknown when the unit hasn't been
// judged.
AdQualityState SimulatedAdQuality::State(AdFormat, const std::string& adUnitId) const {
    const auto state = _states.find(adUnitId);
    return state == _states.end() ? AdQualityState::Unknown : state->second;
}

void SimulatedAdQuality::RemoveListener(IAdQualityListener& listener) { std::erase(_listeners, &listener); }

void SimulatedAdQuality::Inspect(AdFormat format, const std::string& adUnitId, const SimulatedLoad& load) {
    // No verdict comes before a successful start, for an unwatched unit, or for a load scripted to
    // stall. The unit must therefore be watched before its load is answered.
    if (!_started || !_watched.contains(adUnitId) || load.quality == "stall") return;
    _schedule(0.1f, [this, alive = std::weak_ptr<bool>(_alive), format, adUnitId, load] {
        if (!alive.lock()) return;
        const bool blocked = load.quality == "block";
        // Set before the listeners run, so State agrees with the callback they are in. "verify"
        // and "blockShow" both count as Verified here; "blockShow" turns to Blocked after the
        // loop, with no further callback.
        _states[adUnitId] = blocked ? AdQualityState::Blocked : AdQualityState::Verified;
        _log->Append(blocked ? "blocked" : "analyzed", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
        for (IAdQualityListener* listener : std::vector(_listeners)) {
            if (blocked) {
                listener->OnAdBlocked(adUnitId);
            } else {
                listener->OnAdAnalyzed(adUnitId);
            }
        }
        // A unit scripted to be blocked on show passes its load and is found out afterwards.
        if (load.quality == "blockShow") _states[adUnitId] = AdQualityState::Blocked;
    });
}

// Copies the slot outcomes, so the script may be gone by the time of a Load.
SimulatedHeaderBidding::SimulatedHeaderBidding(const AdScript& script, const std::filesystem::path& dataFolder,
                                               Schedule schedule)
    : _log(std::make_unique<DeviceLog>(dataFolder, "header_bidding")),
      _schedule(std::move(schedule)),
      _prebids(script.prebids) {}

SimulatedHeaderBidding::~SimulatedHeaderBidding() = default;

void SimulatedHeaderBidding::Initialize(const std::string& appId) { _log->Append("initialize", {{"appId", appId}}); }

void SimulatedHeaderBidding::EnableLogging() { _log->Append("enableLogging"); }

void SimulatedHeaderBidding::EnableTestMode() { _log->Append("enableTestMode"); }

void SimulatedHeaderBidding::Load(const PreBidRequest& request, std::function<void(VendorObject)> succeeded,
                                  std::function<void(std::string, VendorObject)> failed) {
    const auto scripted = _prebids.find(request.slotId);
    // A slot missing from the script gets a bid.
    const std::string outcome = scripted == _prebids.end() ? "response" : scripted->second;
    _log->Append("request", {{"kind", request.kind == PreBidRequest::Kind::Banner ? "banner" : "video"},
                             {"width", std::int64_t{request.width}},
                             {"height", std::int64_t{request.height}},
                             {"slotId", request.slotId},
                             {"mediator", request.mediator}});
    // Neither callback is called for a stalled request, so the caller has to do its own waiting
    // limit.
    if (outcome == "stall") return;
    // Takes a copy of the slot id instead of the request, which is a reference and may be gone
    // after 0.3 seconds.
    _schedule(0.3f, [this, alive = std::weak_ptr<bool>(_alive), outcome, slot = request.slotId,
                     succeeded = std::move(succeeded), failed = std::move(failed)] {
        if (!alive.lock()) return;
        _log->Append(outcome == "error" ? "error" : "response", {{"slotId", slot}});
        if (outcome == "error") {
            // The vendor object is a shared text naming the slot: for slot "s1" it reads "no bid
            // for s1" here and "bid for s1" on success.
            failed("No bid", std::make_shared<const std::string>("no bid for " + slot));
        } else {
            succeeded(std::make_shared<const std::string>("bid for " + slot));
        }
    });
}

}  // namespace AdVendors

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/tasks.h"
#include "sdk/ads/ad_types.h"

/// The monitors: plug-ins that take part in every load and show of the mediation providers without the providers
/// knowing them. A monitor acts before a load, judges a loaded ad, judges a full-screen show and learns when a
/// loaded ad is used up. Every slot has a body that does nothing (or approves), so a monitor overrides only what it
/// needs.
///
/// The three interfaces have slots of the same name and shape, and one class may implement several. Each slot
/// therefore takes its format's tag first, so that a class can give each format its own body; one that means the
/// same for all formats forwards the three to one function.
namespace Kivo::Sdk::Mediation {

struct RewardedSlot {};
struct InterstitialSlot {};
struct BannerSlot {};

class IRewardedAdMonitor {
public:
    virtual ~IRewardedAdMonitor() = default;
    virtual Task<void> Initialize(RewardedSlot) { return Tasks::Completed(); }
    virtual Task<void> BeforeAdLoadAsync(RewardedSlot, std::string /*adUnitId*/) { return Tasks::Completed(); }
    virtual Task<bool> ValidateAdLoadAsync(RewardedSlot, std::string /*adUnitId*/) { return Tasks::FromResult(true); }
    virtual bool ValidateAdCanShow(RewardedSlot, const std::string& /*adUnitId*/) { return true; }
    virtual void AdLoadConsumed(RewardedSlot, const std::string& /*adUnitId*/) {}
};

class IInterstitialAdMonitor {
public:
    virtual ~IInterstitialAdMonitor() = default;
    virtual Task<void> Initialize(InterstitialSlot) { return Tasks::Completed(); }
    virtual Task<void> BeforeAdLoadAsync(InterstitialSlot, std::string /*adUnitId*/) { return Tasks::Completed(); }
    virtual Task<bool> ValidateAdLoadAsync(InterstitialSlot, std::string /*adUnitId*/) {
        return Tasks::FromResult(true);
    }
    virtual bool ValidateAdCanShow(InterstitialSlot, const std::string& /*adUnitId*/) { return true; }
    virtual void AdLoadConsumed(InterstitialSlot, const std::string& /*adUnitId*/) {}
};

/// Banners have no show verdict; their pre-load step sees the banner's style.
class IBannerAdMonitor {
public:
    virtual ~IBannerAdMonitor() = default;
    virtual Task<void> Initialize(BannerSlot) { return Tasks::Completed(); }
    virtual Task<void> BeforeAdLoadAsync(BannerSlot, std::string /*adUnitId*/, Ads::BannerStyle /*style*/) {
        return Tasks::Completed();
    }
    virtual Task<bool> ValidateAdLoadAsync(BannerSlot, std::string /*adUnitId*/) { return Tasks::FromResult(true); }
    virtual void AdLoadConsumed(BannerSlot, const std::string& /*adUnitId*/) {}
};

/// Any monitor object; it implements one, two or all three interfaces above.
class IAdMonitor {
public:
    virtual ~IAdMonitor() = default;
};

/// The monitor classes of the build, each with the way to make one. The SDK's start-up registers them by plain
/// calls; the mediation layer makes one object of each class and shares it among the formats it serves.
class AdMonitorTypes {
public:
    using Factory = std::function<std::unique_ptr<IAdMonitor>()>;
    struct Entry {
        std::string name;
        Factory make;
    };

    /// Adding a class twice keeps its first place.
    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), [] { return std::make_unique<T>(); });
    }
    static void Add(std::string name, Factory make);
    static const std::vector<Entry>& All();
    static void Clear();
};

}  // namespace Kivo::Sdk::Mediation

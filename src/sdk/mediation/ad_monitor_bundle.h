#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging.h"
#include "sdk/mediation/ad_monitors.h"

/// The monitors of one format behind one front: the provider of the format calls the bundle at each step and the
/// bundle fans the call out to every monitor, combines their answers and keeps a faulty monitor from breaking a load
/// or a show. A monitor that throws or fails is logged and counts as approving; verdicts are the AND of all
/// monitors, and every monitor is asked even after one said no. The list is fixed at construction; the monitors
/// belong to the mediation layer and outlive the bundle.
namespace Kivo::Sdk::Mediation {

template <class Monitor>
struct MonitorFormat;

template <>
struct MonitorFormat<IRewardedAdMonitor> {
    using Slot = RewardedSlot;
    static constexpr const char* Name = "IRewardedAdMonitor";
};
template <>
struct MonitorFormat<IInterstitialAdMonitor> {
    using Slot = InterstitialSlot;
    static constexpr const char* Name = "IInterstitialAdMonitor";
};
template <>
struct MonitorFormat<IBannerAdMonitor> {
    using Slot = BannerSlot;
    static constexpr const char* Name = "IBannerAdMonitor";
};

template <class Monitor>
class AdMonitorBundle {
public:
    static constexpr bool IsBanner = std::is_same_v<Monitor, IBannerAdMonitor>;

    AdMonitorBundle(std::vector<Monitor*> monitors, std::shared_ptr<Logging::ILogger> logger)
        : _monitors(std::move(monitors)), _logger(std::move(logger)) {}
    ~AdMonitorBundle() { _lifetime.Cancel(); }
    AdMonitorBundle(const AdMonitorBundle&) = delete;
    AdMonitorBundle& operator=(const AdMonitorBundle&) = delete;

    /// Initialises the monitors one after the other.
    Task<void> Initialize() { return InitializeAll(_lifetime.Token()); }
    /// Runs every monitor's pre-load step at once and completes when all have ended.
    Task<void> BeforeAdLoadAsync(std::string adUnitId)
        requires(!IsBanner);
    Task<void> BeforeAdLoadAsync(std::string adUnitId, Ads::BannerStyle style)
        requires IsBanner;
    /// Asks the monitors in turn, each after the previous answered.
    Task<bool> ValidateAdLoadAsync(std::string adUnitId) { return Validate(std::move(adUnitId), _lifetime.Token()); }
    bool ValidateAdCanShow(const std::string& adUnitId)
        requires(!IsBanner);
    void AdLoadConsumed(const std::string& adUnitId);

    const std::vector<Monitor*>& Monitors() const { return _monitors; }

private:
    using Slot = typename MonitorFormat<Monitor>::Slot;
    // Bound to the bundle's lifetime: a bundle that goes ends its calls at their next wait.
    Task<void> InitializeAll(CancellationToken lifetime);
    Task<bool> Validate(std::string adUnitId, CancellationToken lifetime);
    Task<void> AwaitAll(std::vector<Task<void>> steps, CancellationToken lifetime);

    std::vector<Monitor*> _monitors;
    std::shared_ptr<Logging::ILogger> _logger;
    CancellationSource _lifetime;
};

using RewardedAdMonitorBundle = AdMonitorBundle<IRewardedAdMonitor>;
using InterstitialAdMonitorBundle = AdMonitorBundle<IInterstitialAdMonitor>;
using BannerAdMonitorBundle = AdMonitorBundle<IBannerAdMonitor>;

extern template class AdMonitorBundle<IRewardedAdMonitor>;
extern template class AdMonitorBundle<IInterstitialAdMonitor>;
extern template class AdMonitorBundle<IBannerAdMonitor>;

}  // namespace Kivo::Sdk::Mediation

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging.h"
#include "sdk/mediation/ad_monitors.h"

namespace KivoGames::KivoPlumo {

/// A service that another SDK module registers to act once while the ad providers initialise and before every ad
/// load of each format. This build defines none, so the hooks below do nothing unless a module adds one. Only the
/// services registered before the mediation layer is built are called.
class MediationPreInitializationService {
public:
    explicit MediationPreInitializationService(std::string serviceName) : _serviceName(std::move(serviceName)) {}
    virtual ~MediationPreInitializationService() = default;

    const std::string& ServiceName() const { return _serviceName; }

    virtual void BeforeInitialization() = 0;
    virtual Task<void> BeforeBannerLoad(std::string bannerAdId) = 0;
    virtual Task<void> BeforeInterstitialLoad(std::string interstitialAdId) = 0;
    virtual Task<void> BeforeRewardedVideoLoad(std::string rewardedVideoAdId) = 0;

    /// The registry; services are shared with it and must outlive the run's mediation layer.
    static std::vector<std::shared_ptr<MediationPreInitializationService>>& Subscribers();

private:
    std::string _serviceName;
};

}  // namespace KivoGames::KivoPlumo

/// Calls the registered services one after the other, so that a failing service disturbs neither the others nor the
/// load: its failure is logged with its name and the next one runs. Every call completes normally.
namespace Kivo::Sdk::Mediation {

class PreInitializationController {
public:
    using Service = KivoGames::KivoPlumo::MediationPreInitializationService;

    PreInitializationController(std::vector<std::shared_ptr<Service>> services,
                                std::shared_ptr<Logging::ILogger> logger)
        : _services(std::move(services)), _logger(std::move(logger)) {}
    ~PreInitializationController() { _lifetime->Cancel(); }
    PreInitializationController(const PreInitializationController&) = delete;
    PreInitializationController& operator=(const PreInitializationController&) = delete;

    void BeforeInitialization();
    Task<void> BeforeInterstitialAdLoad(std::string adUnitId);
    Task<void> BeforeRewardedVideoAdLoad(std::string adUnitId);
    Task<void> BeforeBannerAdLoad(std::string adUnitId);

private:
    template <class Hook>
    Task<void> ForEach(std::string adUnitId, Hook hook, const char* message, CancellationToken lifetime);

    std::vector<std::shared_ptr<Service>> _services;
    std::shared_ptr<Logging::ILogger> _logger;
    std::shared_ptr<CancellationSource> _lifetime = std::make_shared<CancellationSource>();
};

/// The monitor of all three formats that hands its hooks to the controller. Only the interstitial `Initialize`
/// runs the services' `BeforeInitialization`, so it runs once a run, after the rewarded provider (and with it the
/// ad network) has started.
class PreInitializationAdMonitor final : public IAdMonitor,
                                         public IInterstitialAdMonitor,
                                         public IRewardedAdMonitor,
                                         public IBannerAdMonitor {
public:
    PreInitializationAdMonitor();

    using IBannerAdMonitor::Initialize;
    using IRewardedAdMonitor::Initialize;
    Task<void> Initialize(InterstitialSlot) override;
    Task<void> BeforeAdLoadAsync(InterstitialSlot, std::string adUnitId) override;
    Task<void> BeforeAdLoadAsync(RewardedSlot, std::string adUnitId) override;
    Task<void> BeforeAdLoadAsync(BannerSlot, std::string adUnitId, Ads::BannerStyle style) override;

private:
    PreInitializationController _controller;
};

}  // namespace Kivo::Sdk::Mediation

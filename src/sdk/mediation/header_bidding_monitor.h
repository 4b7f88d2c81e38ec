#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "platform/services/ad_vendors.h"
#include "sdk/core/logging.h"
#include "sdk/mediation/ad_monitors.h"

/// Runs the header-bidding service's pre-bid before a load and hands its outcome (a response or an error) to the
/// ad network as a local extra parameter of that unit's load. The service starts from the manifest's app id; a
/// rewarded or interstitial unit gets one pre-bid attempt a run, a banner one before every load. A pre-bid that has
/// not answered in `PreBidTimeoutSeconds` sets no parameter, and the load goes on.
namespace Kivo::Sdk::Mediation::HeaderBidding {

class HeaderBiddingAdMonitor final : public IAdMonitor,
                                     public IInterstitialAdMonitor,
                                     public IRewardedAdMonitor,
                                     public IBannerAdMonitor {
public:
    static constexpr float PreBidTimeoutSeconds = 5;
    /// The manifest section of the header-bidding keys.
    static constexpr const char* ManifestSection = "prebid_mediation";

    struct HeaderBiddingAdResponse {
        AdVendors::VendorObject AdError;
        AdVendors::VendorObject AdResponse;
    };

    HeaderBiddingAdMonitor();
    ~HeaderBiddingAdMonitor() override { _lifetime.Cancel(); }

    // One start serves the three formats: whichever bundle comes first starts the service.
    Task<void> Initialize(InterstitialSlot) override { return Initialize(); }
    Task<void> Initialize(RewardedSlot) override { return Initialize(); }
    Task<void> Initialize(BannerSlot) override { return Initialize(); }

    Task<void> BeforeAdLoadAsync(InterstitialSlot, std::string adUnitId) override;
    Task<void> BeforeAdLoadAsync(RewardedSlot, std::string adUnitId) override;
    Task<void> BeforeAdLoadAsync(BannerSlot, std::string adUnitId, Ads::BannerStyle style) override;

    void BeforeInitialization();
    Task<HeaderBiddingAdResponse> ExecuteHeaderBiddingAdRequest(AdVendors::PreBidRequest request) {
        return Execute(std::move(request), _lifetime.Token());
    }

private:
    struct FullScreenTexts;
    Task<void> Initialize();
    // Bound to the monitor's lifetime: a monitor that goes ends its pre-bids.
    Task<void> PreBidFullScreen(AdVendors::AdFormat format, std::set<std::string>& attempted, std::string adUnitId,
                                const FullScreenTexts& texts, CancellationToken lifetime);
    Task<void> PreBidBanner(std::string adUnitId, CancellationToken lifetime);
    Task<HeaderBiddingAdResponse> Execute(AdVendors::PreBidRequest request, CancellationToken lifetime);
    void Hand(AdVendors::AdFormat format, const std::string& adUnitId, const HeaderBiddingAdResponse& outcome);
    std::optional<std::string> Setting(const std::string& android, const std::string& ios) const;

    std::set<std::string> _interstitialFirstLoadRequested;
    std::set<std::string> _rewardedVideoFirstLoadRequested;
    bool _initialized = false;
    std::shared_ptr<Logging::ILogger> _logger;
    CancellationSource _lifetime;
};

}  // namespace Kivo::Sdk::Mediation::HeaderBidding

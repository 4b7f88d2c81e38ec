#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/tasks/task.h"

namespace Kivo::Sdk::Ads {
struct IAdverts;
namespace Dummy {
class DummyAdsServiceProvider;
}
}  // namespace Kivo::Sdk::Ads
namespace Kivo::Sdk::Cohorix {
class CohorixService;
}
namespace Kivo::Sdk::Mediation {
class MediationServiceProvider;
class NetworkAdPages;
}  // namespace Kivo::Sdk::Mediation
namespace AdVendors {
class SimulatedAdNetwork;
class SimulatedAdQuality;
class SimulatedHeaderBidding;
}  // namespace AdVendors

/// Starts the publisher SDK and owns everything it makes. The app makes one right after the world and before the
/// first scene loads, and drops it on the way out, which cancels the SDK's requests at once.
///
/// Start-up, in order and before `Start` returns: the bridge, the user ids and analytics; the typed configuration;
/// the A/B layer with its cached answer applied (so remote values hold before any save is read) and its live fetch
/// started, never waited for; `PreInitializationCompleted`; the rewarded, interstitial and banner providers in turn;
/// then initialised. With the dummy back end the simulated providers serve and need no network; otherwise the
/// mediation layer serves over the ad vendors' offline stand-ins, steered by the ad script.
namespace Kivo::Sdk {

struct SdkOptions {
    /// Where the SDK's files outlive the run: "<data dir>/Kivo/..." and "<data dir>/device/analytics.jsonl".
    std::filesystem::path dataFolder;
    /// The shipped files: "Kivo/Configuration/Catalog.json", "Cohorix/default-response-data.json", ...
    std::filesystem::path assetsFolder;
    /// The live-ops service's scheme and host; empty sends nothing.
    std::string liveOpsUrl;
    /// The simulated providers serve even when another provider is present.
    bool forceDummyAds = true;
    /// How the stand-in ad vendors behave (see AdVendors::AdScript); empty for ads that always fill.
    std::filesystem::path adNetworkScript;
    std::string applicationVersion = "1.0.0";
};

class KivoSdk {
public:
    static std::unique_ptr<KivoSdk> Start(SdkOptions options);
    ~KivoSdk();
    KivoSdk(const KivoSdk&) = delete;
    KivoSdk& operator=(const KivoSdk&) = delete;

    /// The first fetch of the A/B layer (done once the live answer, or its failure, came).
    const Task<void>& FirstFetch() const { return _abStart; }

private:
    KivoSdk() = default;
    Task<void> StartProviders(bool mediation);
    void StartVendors(const SdkOptions& options);

    std::unique_ptr<Cohorix::CohorixService> _cohorix;
    std::unique_ptr<Ads::Dummy::DummyAdsServiceProvider> _dummyAds;
    std::unique_ptr<Mediation::NetworkAdPages> _networkPages;
    std::unique_ptr<AdVendors::SimulatedAdNetwork> _adNetwork;
    std::unique_ptr<AdVendors::SimulatedAdQuality> _adQuality;
    std::unique_ptr<AdVendors::SimulatedHeaderBidding> _headerBidding;
    std::unique_ptr<Mediation::MediationServiceProvider> _mediation;
    std::unique_ptr<Ads::IAdverts> _adverts;
    Task<void> _configStart, _abStart, _providersStart;
};

}  // namespace Kivo::Sdk

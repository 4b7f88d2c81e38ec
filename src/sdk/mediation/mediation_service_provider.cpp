/*
 * Makes the monitor objects and wires them, with a shared logger, analytics bridge and
 * initialiser, into the three format providers. `RegisterMonitorTypes` fills the registry that the
 * constructor reads through `InstantiateMonitors`, so a class registered after construction gets
 * no object in that provider. `_monitors` owns the objects, while the format providers receive raw
 * pointers picked by `OfFormat`; the teardown order depends on that.
 */
#include "sdk/mediation/mediation_service_provider.h"

#include "platform/preferences/preferences.h"
#include "sdk/core/application_info.h"
#include "sdk/core/privacy_service.h"
#include "sdk/mediation/ad_quality_monitors.h"
#include "sdk/mediation/header_bidding_monitor.h"
#include "sdk/mediation/pre_initialization_monitor.h"
#include "sdk/mediation/vendors.h"

namespace Kivo::Sdk::Mediation {
namespace {

using KivoGames::KivoPlumo::AdType;

// Picks by the interfaces an object implements, so one monitor can appear in several lists:
// `PreInitializationAdMonitor` lands in all three. The pointers are borrowed from `monitors`, and
// their order follows it.
template <class Interface>
std::vector<Interface*> OfFormat(const std::vector<std::unique_ptr<IAdMonitor>>& monitors) {
    std::vector<Interface*> serving;
    for (const auto& monitor : monitors)
        if (auto* format = dynamic_cast<Interface*>(monitor.get())) serving.push_back(format);
    return serving;
}

// A moved-from `unique_ptr` is null, and the null test skips it on later passes.
// `PreInitializationAdMonitor` is taken by the interstitial pass, so the rewarded and banner
// passes find an empty slot and can't add it twice.
template <class Interface>
void AppendServing(std::vector<std::unique_ptr<IAdMonitor>>& made, std::vector<std::unique_ptr<IAdMonitor>>& into) {
    for (auto& monitor : made)
        if (monitor && dynamic_cast<Interface*>(monitor.get())) into.push_back(std::move(monitor));
}

}  // namespace

AdVendors::IAdNetwork& Vendors::Network() {
    if (!_services.network) throw std::logic_error("The mediation layer runs without an ad network");
    return *_services.network;
}

void MediationServiceProvider::RegisterMonitorTypes() {
    AdMonitorTypes::Register<PreInitializationAdMonitor>("Kivo.Sdk.Mediation.PreInitializationAdMonitor");
    AdMonitorTypes::Register<AdQuality::AdQualityRewardedAdMonitor>("Kivo.Sdk.AdQuality.AdQualityRewardedAdMonitor");
    AdMonitorTypes::Register<AdQuality::AdQualityInterstitialAdMonitor>(
        "Kivo.Sdk.AdQuality.AdQualityInterstitialAdMonitor");
    AdMonitorTypes::Register<AdQuality::AdQualityBannerAdMonitor>("Kivo.Sdk.AdQuality.AdQualityBannerAdMonitor");
    AdMonitorTypes::Register<HeaderBidding::HeaderBiddingAdMonitor>(
        "Kivo.Sdk.Mediation.HeaderBidding.HeaderBiddingAdMonitor");
}

std::vector<std::unique_ptr<IAdMonitor>> MediationServiceProvider::InstantiateMonitors() {
    std::vector<std::unique_ptr<IAdMonitor>> made;
    for (const AdMonitorTypes::Entry& type : AdMonitorTypes::All()) {
        try {
            made.push_back(type.make());
        } catch (...) {
            made.push_back(nullptr);  // a class that can't be made is left out, silently
        }
    }
    // Each object once, at the first place its formats give it.
    std::vector<std::unique_ptr<IAdMonitor>> monitors;
    // The order of these passes sets the order of the shared list. An object that serves none of
    // the three formats stays in `made` and is destroyed on return.
    AppendServing<IInterstitialAdMonitor>(made, monitors);
    AppendServing<IRewardedAdMonitor>(made, monitors);
    AppendServing<IBannerAdMonitor>(made, monitors);
    return monitors;
}

// Members are built in the order the class declares them, not the order listed here. `_analytics`
// is declared before `_initializer`, so it already exists when the initialiser receives it.
MediationServiceProvider::MediationServiceProvider()
    : _logger(Logging::LoggerFactory::Create("Kivo.Sdk.Mediation")),
      _preferences(std::make_shared<Preferences>(Foundation::TargetDirectory::Persistent.ToPath("preferences.json"))),
      _initializer(std::make_unique<MediationInitializer>(_analytics,
                                                          KivoGames::KivoPlumo::Privacy::PrivacyService::Instance())),
      _monitors(InstantiateMonitors()) {
    const auto analytics = [this](AdType type) {
        return std::make_unique<AdAnalytics>(_analytics, type, _preferences);
    };
    _interstitialAdProvider = std::make_unique<MediationInterstitialAdProvider>(
        _logger, *_initializer, analytics(AdType::Interstitial), OfFormat<IInterstitialAdMonitor>(_monitors));
    _rewardedAdProvider = std::make_unique<MediationRewardedAdProvider>(
        _logger, *_initializer, analytics(AdType::RewardedVideo), OfFormat<IRewardedAdMonitor>(_monitors));
    _bannerAdProvider = std::make_unique<MediationBannerAdProvider>(_logger, *_initializer, analytics(AdType::Banner),
                                                                    OfFormat<IBannerAdMonitor>(_monitors));
}

// The format providers go first because they were given raw pointers into `_monitors`;
// `_initializer`, which they hold by reference, is destroyed after this body.
MediationServiceProvider::~MediationServiceProvider() {
    _bannerAdProvider.reset();
    _rewardedAdProvider.reset();
    _interstitialAdProvider.reset();
    _monitors.clear();
}

}  // namespace Kivo::Sdk::Mediation

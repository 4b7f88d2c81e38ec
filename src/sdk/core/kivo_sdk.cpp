#include "sdk/core/kivo_sdk.h"

#include <climits>

#include "platform/device_log/device_log.h"
#include "sdk/ads/ads_facade.h"
#include "sdk/ads/dummy_providers.h"
#include "sdk/config/cohorix_patch_source.h"
#include "sdk/config/cohorix_service.h"
#include "sdk/config/configuration.h"
#include "sdk/config/orvex_config.h"
#include "sdk/core/analytics.h"
#include "sdk/core/application_info.h"
#include "sdk/core/http_request.h"
#include "sdk/core/identifiers.h"
#include "sdk/core/kivo_plumo.h"

namespace Kivo::Sdk {
namespace {

using Configuration::Config;

template <class T>
std::function<T()> Reader() {
    return [] { return Config::IsInitialized() ? Config::GetHandle<T>()->Config() : T{}; };
}

void RegisterConfigTypes() {
    Configuration::ConfigInfo::Register<Configuration::PatchingConfig>();
    Configuration::ConfigInfo::Register<OrvexConfiguration::CohorixBindingsConfig>();
    Configuration::ConfigInfo::Register<OrvexConfiguration::CohorixConfig>();
    Ads::RegisterAdConfigTypes();
}

}  // namespace

std::unique_ptr<KivoSdk> KivoSdk::Start(SdkOptions options) {
    std::unique_ptr<KivoSdk> sdk(new KivoSdk());
    Foundation::ApplicationInfo::PersistentDataPath = options.dataFolder;
    Foundation::ApplicationInfo::StreamingAssetsPath = options.assetsFolder;
    Foundation::ApplicationInfo::TemporaryCachePath = options.dataFolder / "cache";
    Foundation::ApplicationInfo::ApplicationVersion = options.applicationVersion;
    KivoGames::KivoPlumo::KivoPlumoManifestConfiguration::Reset();

    KivoGames::KivoPlumo::KivoPlumo::SetBridge(std::make_unique<KivoGames::KivoPlumo::KivoBridge>());
    KivoGames::KivoPlumo::Identifiers::Initialize(Foundation::TargetDirectory::Persistent.ToPath("preferences.json"));
    KivoGames::KivoPlumo::AnalyticsEventTracker::Attach(std::make_shared<DeviceLog>(options.dataFolder, "analytics"));

    RegisterConfigTypes();
    sdk->_cohorix =
        std::make_unique<Cohorix::CohorixService>(Cohorix::LiveOpsClientConfig{.LiveOpsHost = options.liveOpsUrl});
    sdk->_configStart = Config::Initialize({std::make_shared<OrvexConfiguration::CohorixPatchSource>()});
    sdk->_abStart = KivoGames::Orvex::Config::Initialize();
    KivoGames::KivoPlumo::KivoPlumo::Bridge()->MarkPreInitializationCompleted();

    // Only the simulated providers are built in: they serve when forced, and as the one candidate otherwise.
    const auto selection = Reader<Ads::AdProviderSelectionConfig>()();
    const bool forced =
        options.forceDummyAds ||
        (Foundation::ApplicationInfo::IsEditor ? selection.ForceDummyAdsInEditor : selection.ForceDummyAdsOnDevice);
    Logging::LoggerFactory::Create("Kivo.Sdk.Ads")
        ->LogInfo(std::string(Ads::Dummy::DummyAdsServiceProvider::FullName) +
                  (forced ? " serves, with the top priority" : " serves, as the only provider"));
    sdk->_providersStart = sdk->StartProviders();
    return sdk;
}

Task<void> KivoSdk::StartProviders() {
    _dummyAds = std::make_unique<Ads::Dummy::DummyAdsServiceProvider>();
    _adverts = std::make_unique<Ads::IAdverts>();
    _adverts->Rewarded = std::make_unique<Ads::RewardedAds>(_dummyAds->Rewarded(), [] {
        return static_cast<Ads::AdWaterfallConfig>(Reader<Ads::RewardedWaterfallConfig>()());
    });
    _adverts->Interstitial = std::make_unique<Ads::InterstitialAds>(
        _dummyAds->Interstitial(),
        [] { return static_cast<Ads::AdWaterfallConfig>(Reader<Ads::InterstitialWaterfallConfig>()()); },
        "Interstitial");
    _adverts->Banner =
        std::make_unique<Ads::PolicyBasedBannerAdProvider>(_dummyAds->Banner(), Reader<Ads::BannerWaterfallConfig>());
    KivoGames::KivoPlumo::KivoPlumo::SetAds(_adverts.get());
    co_await _adverts->Rewarded->Initialize();
    co_await _adverts->Interstitial->Initialize();
    co_await _adverts->Banner->Initialize();
    KivoGames::KivoPlumo::Events::Hook(*_adverts);
    KivoGames::KivoPlumo::KivoPlumo::Bridge()->MarkInitialized(_adverts.get());
}

KivoSdk::~KivoSdk() {
    if (_adverts && _adverts->Banner) _adverts->Banner->DestroyAd();
    KivoGames::Orvex::Config::Reset();
    Config::Deinitialize();
    KivoGames::KivoPlumo::Events::Unhook();
    KivoGames::KivoPlumo::Events::ClearAll();
    KivoGames::KivoPlumo::KivoPlumo::SetAds(nullptr);
    KivoGames::KivoPlumo::KivoPlumo::SetBridge(nullptr);
    _adverts.reset();
    _dummyAds.reset();
    Foundation::SdkHttpClient::Shutdown();
    KivoGames::KivoPlumo::AnalyticsEventTracker::Detach();
    KivoGames::KivoPlumo::Identifiers::Reset();
    _cohorix.reset();
}

}  // namespace Kivo::Sdk

/*
 * Brings the SDK up and takes it down again. `Start` sets the process-wide paths, ids, analytics
 * and configuration, picks simulated or mediated ads, and returns while the last stage may still
 * be running as a task. That stage, `StartProviders`, builds the ads facade over the chosen
 * providers, initialises each format and then marks the bridge initialised. Objects are owned by
 * the `KivoSdk` instance, but several are also published as raw pointers through static holders,
 * so the destructor clears those holders before it frees what they point to.
 */
#include "sdk/core/kivo_sdk.h"

#include <climits>

#include "engine/routines/routine.h"
#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "platform/device_log/device_log.h"
#include "platform/services/simulated_ad_vendors.h"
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
#include "sdk/core/logging.h"
#include "sdk/mediation/game_clock.h"
#include "sdk/mediation/mediation_service_provider.h"
#include "sdk/mediation/network_ad_pages.h"
#include "sdk/mediation/vendors.h"

namespace Kivo::Sdk {
namespace {

using Configuration::Config;

// The returned function looks the config up at each call, so its users see later changes. Until
// the configuration is initialised it answers with a default-constructed `T`.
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

/// Runs work after some seconds of real time, never inside the call that asked.
void ScheduleLater(float seconds, std::function<void()> work) {
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its frame, while captures would die with the temporary lambda at the first
    // suspension.
    [](float delay, std::function<void()> then) -> Task<void> {
        co_await Wait::NextFrame();
        if (delay > 0) co_await Tasks::Delay(delay);
        then();
    }(seconds, std::move(work));
}

// A bad script does not stop the start: the error is logged and a default script is used instead.
AdVendors::AdScript ReadAdScript(const std::filesystem::path& file) {
    try {
        return AdVendors::AdScript::Load(file);
    } catch (const std::exception& error) {
        Logging::LoggerFactory::Create("Kivo.Sdk.Ads")
            ->LogError(std::string("The ad script can't be used, so every ad fills: ") + error.what());
        return {};
    }
}

}  // namespace

std::unique_ptr<KivoSdk> KivoSdk::Start(SdkOptions options) {
    std::unique_ptr<KivoSdk> sdk(new KivoSdk());
    Foundation::ApplicationInfo::PersistentDataPath = options.dataFolder;
    Foundation::ApplicationInfo::StreamingAssetsPath = options.assetsFolder;
    Foundation::ApplicationInfo::TemporaryCachePath = options.dataFolder / "cache";
    Foundation::ApplicationInfo::ApplicationVersion = options.applicationVersion;
    // Drops settings cached by an earlier start in the same process, so the next lookup reads from
    // the assets folder just set.
    KivoGames::KivoPlumo::KivoPlumoManifestConfiguration::Reset();

    // From here on `Bridge()` is not null but reports that it is not initialised. It must exist
    // before `MarkPreInitializationCompleted` is called on it below.
    KivoGames::KivoPlumo::KivoPlumo::SetBridge(std::make_unique<KivoGames::KivoPlumo::KivoBridge>());
    KivoGames::KivoPlumo::Identifiers::Initialize(Foundation::TargetDirectory::Persistent.ToPath("preferences.json"));
    KivoGames::KivoPlumo::AnalyticsEventTracker::Attach(std::make_shared<DeviceLog>(options.dataFolder, "analytics"));

    RegisterConfigTypes();
    sdk->_cohorix =
        std::make_unique<Cohorix::CohorixService>(Cohorix::LiveOpsClientConfig{.LiveOpsHost = options.liveOpsUrl});
    // The two configuration starts are kept as members and not waited for here. Code that reads a
    // config through `Reader` therefore has to cope with defaults.
    sdk->_configStart = Config::Initialize({std::make_shared<OrvexConfiguration::CohorixPatchSource>()});
    sdk->_abStart = KivoGames::Orvex::Config::Initialize();
    KivoGames::KivoPlumo::KivoPlumo::Bridge()->MarkPreInitializationCompleted();

    // The simulated providers serve when forced; otherwise the mediation layer, the one other provider, outranks them.
    const auto selection = Reader<Ads::AdProviderSelectionConfig>()();
    // The option wins over the config, and the config has one switch for the editor and one for
    // devices. With `forceDummyAds` false, `IsEditor` true and `ForceDummyAdsInEditor` true,
    // `forced` is true: `StartVendors` is skipped and `StartProviders(false)` builds the dummy
    // provider.
    const bool forced =
        options.forceDummyAds ||
        (Foundation::ApplicationInfo::IsEditor ? selection.ForceDummyAdsInEditor : selection.ForceDummyAdsOnDevice);
    Logging::LoggerFactory::Create("Kivo.Sdk.Ads")
        ->LogInfo(forced ? std::string(Ads::Dummy::DummyAdsServiceProvider::FullName) + " serves, with the top priority"
                         : std::string("Kivo.Sdk.Mediation.MediationServiceProvider serves"));
    // The vendors are registered before `StartProviders` creates the mediation provider.
    if (!forced) sdk->StartVendors(options);
    sdk->_providersStart = sdk->StartProviders(!forced);
    return sdk;
}

void KivoSdk::StartVendors(const SdkOptions& options) {
    const AdVendors::AdScript script = ReadAdScript(options.adNetworkScript);
    // Made before the network, whose constructor takes a reference to it.
    _networkPages = std::make_unique<Mediation::NetworkAdPages>();
    _adNetwork =
        std::make_unique<AdVendors::SimulatedAdNetwork>(script, options.dataFolder, ScheduleLater, *_networkPages);
    _adQuality = std::make_unique<AdVendors::SimulatedAdQuality>(script, options.dataFolder, ScheduleLater);
    _headerBidding = std::make_unique<AdVendors::SimulatedHeaderBidding>(script, options.dataFolder, ScheduleLater);
    _adNetwork->SetQuality(_adQuality.get());
    // `Vendors` gets raw pointers while this object keeps ownership, so the destructor has to call
    // `Vendors::Clear` before it frees them.
    Mediation::Vendors::Set({_adNetwork.get(), _adQuality.get(), _headerBidding.get()});
    if (World::Exists()) Mediation::ApplicationEvents::Attach(World::Current());
    Mediation::GameClock::Init();
    Mediation::MediationServiceProvider::RegisterMonitorTypes();
}

Task<void> KivoSdk::StartProviders(bool mediation) {
    // These point into `_mediation` or `_dummyAds`, whichever is created below, so that member
    // must outlive the facade built on them.
    Ads::IRewardedAdProvider* rewarded = nullptr;
    Ads::IInterstitialAdProvider* interstitial = nullptr;
    Ads::IBannerAdProvider* banner = nullptr;
    if (mediation) {
        _mediation = std::make_unique<Mediation::MediationServiceProvider>();
        rewarded = &_mediation->Rewarded();
        interstitial = &_mediation->Interstitial();
        banner = &_mediation->Banner();
        // Each paid impression's revenue record goes to analytics.
        for (Ads::IFullScreenAdProvider* provider : {static_cast<Ads::IFullScreenAdProvider*>(rewarded),
                                                     static_cast<Ads::IFullScreenAdProvider*>(interstitial)})
            provider->AdRevenuePaid.Add(this, [](const KivoGames::KivoPlumo::AdRevenueData& revenue) {
                KivoGames::KivoPlumo::Analytics::AdRevenue(revenue);
            });
    } else {
        _dummyAds = std::make_unique<Ads::Dummy::DummyAdsServiceProvider>();
        rewarded = &_dummyAds->Rewarded();
        interstitial = &_dummyAds->Interstitial();
        banner = &_dummyAds->Banner();
    }
    // The facade gets functions instead of config values, so each read of a waterfall config is a
    // fresh one.
    _adverts = std::make_unique<Ads::IAdverts>();
    _adverts->Rewarded = std::make_unique<Ads::RewardedAds>(
        *rewarded, [] { return static_cast<Ads::AdWaterfallConfig>(Reader<Ads::RewardedWaterfallConfig>()()); });
    _adverts->Interstitial = std::make_unique<Ads::InterstitialAds>(
        *interstitial, [] { return static_cast<Ads::AdWaterfallConfig>(Reader<Ads::InterstitialWaterfallConfig>()()); },
        "Interstitial");
    _adverts->Banner =
        std::make_unique<Ads::PolicyBasedBannerAdProvider>(*banner, Reader<Ads::BannerWaterfallConfig>());
    // The analytics' ads history counts every full-screen ad that went on screen.
    _adverts->Rewarded->Shown.Add(
        this, [](const Ads::AdInfo&) { ++KivoGames::KivoPlumo::Analytics::Ads().RewardedAdsWatched; });
    _adverts->Interstitial->Shown.Add(
        this, [](const Ads::AdInfo&) { ++KivoGames::KivoPlumo::Analytics::Ads().InterstitialAdsWatched; });
    // Published before the waits, so `Ads()` already gives the facade while the bridge still
    // reports that it is not initialised.
    KivoGames::KivoPlumo::KivoPlumo::SetAds(_adverts.get());
    co_await _adverts->Rewarded->Initialize();
    co_await _adverts->Interstitial->Initialize();
    co_await _adverts->Banner->Initialize();
    // Comes before `MarkInitialized` because a banner load queued in the bridge runs inside that
    // call, and its result should reach the hub's listeners.
    KivoGames::KivoPlumo::Events::Hook(*_adverts);
    KivoGames::KivoPlumo::KivoPlumo::Bridge()->MarkInitialized(_adverts.get());
}

KivoSdk::~KivoSdk() {
    // The banner is destroyed first, while the facade and the provider beneath it still exist. The
    // null checks allow for a start that did not get as far as building the facade.
    if (_adverts && _adverts->Banner) _adverts->Banner->DestroyAd();
    KivoGames::Orvex::Config::Reset();
    Config::Deinitialize();
    // Needs the facade that `Ads()` returns, so it precedes `SetAds(nullptr)`.
    KivoGames::KivoPlumo::Events::Unhook();
    KivoGames::KivoPlumo::Events::ClearAll();
    KivoGames::KivoPlumo::KivoPlumo::SetAds(nullptr);
    KivoGames::KivoPlumo::KivoPlumo::SetBridge(nullptr);
    // The facade goes before the providers, since it was built on references to them.
    _adverts.reset();
    _dummyAds.reset();
    _mediation.reset();
    _networkPages.reset();
    // A non-null network means `StartVendors` ran; with forced dummy ads there is nothing here to
    // undo.
    if (_adNetwork) {
        if (World::Exists()) Mediation::ApplicationEvents::Detach(World::Current());
        Mediation::GameClock::Reset();
        Mediation::Vendors::Clear();
    }
    _headerBidding.reset();
    _adQuality.reset();
    _adNetwork.reset();
    // Pending requests are ended while the Cohorix service still exists; it is freed last.
    Foundation::SdkHttpClient::Shutdown();
    KivoGames::KivoPlumo::AnalyticsEventTracker::Detach();
    KivoGames::KivoPlumo::Identifiers::Reset();
    _cohorix.reset();
}

}  // namespace Kivo::Sdk

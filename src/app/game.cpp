/*
 * Turns command-line options into a running game and takes it down again. The options are parsed
 * and their empty folders filled in; the constructor then reads the settings, creates the host,
 * sets up the shared services and links, registers types and scenes, and loads the boot scene,
 * which hands over to the scene index left in `Bootstrapper::sceneAfterLoading`. Much of this
 * wiring sits in static slots outside the object, so the order of the constructor's steps matters
 * and the destructor has to empty the slots that refer to this run.
 */
#include "app/game.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/ads_links.h"
#include "app/analytics_links.h"
#include "app/boot_scene.h"
#include "app/card_gallery.h"
#include "app/collection_links.h"
#include "app/debug_links.h"
#include "app/main_overlays.h"
#include "app/main_scene.h"
#include "app/remote_variable_store.h"
#include "app/showcase.h"
#include "app/ui_links.h"
#include "battle/battle_types.h"
#include "battle/state/battle_state_types.h"
#include "battle/state/tournament_battle_settings.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tab/battle_selector.h"
#include "collection/catalogue/catalogue_types.h"
#include "collection/catalogue/global_data.h"
#include "collection/collection_types.h"
#include "collection/economy/economy.h"
#include "core/boot/bootstrapper.h"
#include "core/boot/check_internet_connection.h"
#include "core/debug/crazy_unlocker.h"
#include "core/debug/debug_settings.h"
#include "core/design/design_types.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/settings_volume_store.h"
#include "core/services/audio/audio_manager.h"
#include "core/services/audio/audio_types.h"
#include "core/services/haptics/haptic_feedback.h"
#include "core/services/haptics/vibrator.h"
#include "core/services/random/random.h"
#include "core/states/game_state_manager.h"
#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "liveops/live_ops_types.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/framework/minigame_utility.h"
#include "modes/ascension/ascension_types.h"
#include "modes/progression/pack_pools_progression.h"
#include "modes/tournaments/tournament_types.h"
#include "modes/trophy_road/trophy_road_types.h"
#include "platform/files/files.h"
#include "platform/log.h"
#include "sdk/config/orvex_config.h"
#include "sdk/core/kivo_sdk.h"
#include "ui/kit/buttons.h"
#include "ui/kit/gallery.h"
#include "ui/popup/popup_gallery.h"
#include "ui/transitions/transition_ui.h"

namespace {

// A variable that is set but empty counts as missing, so the choice falls from XDG_DATA_HOME to
// HOME and then to a folder relative to the working directory. With HOME=/home/player and no
// XDG_DATA_HOME the result is /home/player/.local/share/foilbound.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "foilbound";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/foilbound";
    return "foilbound-data";
}

// Reads a number, one separator character and a second number, and accepts 64 to 8192 for each
// side. "540x1170" gives {540, 1170}; "540*1170" fails on the separator and "32x1170" on the
// width. Throwing the parser's own exception type makes a bad size a command-line error, reported
// like the others.
glm::ivec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &width, &x, &height) != 3 || (x != 'x' && x != 'X') || width < 64 ||
        height < 64 || width > 8192 || height > 8192)
        throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT, such as 540x1170");
    return {width, height};
}

}  // namespace

// The constructor calls this before it starts the economy or loads a scene, so the names are known
// by the time data refers to them. A feature that brings new types read by name needs its
// registration added to this list.
void RegisterGameTypes() {
    RegisterDesignTypes();
    RegisterCatalogueTypes();
    RegisterAudioTypes();
    RegisterEconomyTypes();
    RegisterCollectionTypes();
    RegisterBattleTypes();
    RegisterBattleStateTypes();
    RegisterTrophyRoadTypes();
    RegisterTournamentTypes();
    RegisterAscensionTypes();
    Ascension::RegisterSaveTypes();
    RegisterLiveOpsTypes();
    RegisterGridPatternTypes();
}

void GameOptions::AddTo(CLI::App& app) {
    app.add_option("--data-dir", dataDir, "Where saves and device logs go (default $XDG_DATA_HOME/foilbound)");
    app.add_option("--assets-dir", assetsDir, "The baked assets folder (default: the build's)");
    // The parser keeps references to these fields, and the callbacks capture `this`, so the
    // options object must stay in place until parsing is done.
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = ParseSize(text); }, "Window size, WIDTHxHEIGHT")
        ->default_str("540x1170");
    app.add_option_function<uint64_t>(
        "--seed", [this](uint64_t value) { seed = value; }, "Seeds the game's random draws");
    // One value a flag, so a script named after it is not taken for a second setting.
    app.add_option("--set", sets, "Overrides a setting, KEY=VALUE (any but the save password); repeatable")
        ->allow_extra_args(false);
    app.add_option("--start-scene", startScene,
                   "Opens a developer's scene in place of the game: Showcase, KitGallery, PopupGallery or CardGallery");
}

// Call this after parsing: an empty path is the only sign that a folder was not given on the
// command line.
void GameOptions::ApplyDefaults(const char* argv0) {
    if (dataDir.empty()) dataDir = DefaultDataDir();
    if (assetsDir.empty()) assetsDir = DefaultAssetsDir(argv0);
}

// An `assets` folder beside the program wins over the installed one. The fallback is tidied as
// text alone, so bin/../share becomes share without a look at the disk, and the path returned may
// not exist; `ExistingAssets` makes that check when the game starts.
std::filesystem::path DefaultAssetsDir(const char* argv0) {
    const std::filesystem::path folder = Files::ProgramFile(argv0).parent_path();
    if (std::filesystem::is_directory(folder / "assets")) return folder / "assets";
    // INSTALLED_ASSETS is the install rules' own path from the programs' folder to the assets'.
    return (folder / INSTALLED_ASSETS).lexically_normal();
}

namespace {

// Returns its argument so that the check fits inside the constructor's initializer list, ahead of
// reading settings.json. The result refers to the caller's path and lives no longer than it does.
const std::filesystem::path& ExistingAssets(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("No assets folder at " + folder.string());
    return folder;
}

/// The developers' scenes that `--start-scene` may open; none names the game.
int StartSceneIndex(const std::string& name) {
    static const std::map<std::string, int, std::less<>> scenes = {{"Showcase", Game::ShowcaseScene},
                                                                   {"KitGallery", Game::GalleryScene},
                                                                   {"PopupGallery", Game::PopupGalleryScene},
                                                                   {"CardGallery", Game::CardGalleryScene}};
    // No name means the ordinary game. An unknown name throws instead of falling back to it, so a
    // mistyped flag is noticed; the match is exact, so "Showcase" gives 6 while "showcase" throws.
    if (name.empty()) return Game::MainScene;
    auto found = scenes.find(name);
    if (found == scenes.end()) throw std::runtime_error("No developer's scene is named " + name);
    return found->second;
}

}  // namespace

// Members are initialized in the order they are declared, so the data folder is locked before the
// settings are read, and both come before the host is created in the body. Keep that order in the
// class when adding members.
Game::Game(const GameOptions& options, Clock& clock, Device device)
    : _options(options),
      _lock(options.dataDir),
      _settings(Settings::Load(ExistingAssets(options.assetsDir) / "settings.json", options.sets)) {
    // Set before the first log lines, so that they already obey the level from the settings.
    Log::SetLevel(_settings.logLevel);
    Log::Info("Assets: {}", options.assetsDir.string());
    Log::Info("Settings: {}", _settings.Describe());
    _host = std::make_unique<Host>(
        clock,
        Host::Options{
            .assets = options.assetsDir, .size = options.size, .offscreen = device.offscreen, .silent = device.silent});
    MiniGameUtility::Initialize();
    // The battle type is a static value, so a second game in the same process would otherwise
    // start with the one the first game left behind.
    BattleSelector::ResetBattleType();
    // Runs before the economy, the links and the scenes, so that the saves have their folder and
    // the random source its seed when those come to use them.
    ConnectServices();
    RegisterGameTypes();
    StartEconomy();
    LinkCollectionRules();
    LinkAds();
    LinkPackPoolsProgression();
    // A function instead of a number: the tournament settings are looked up when the deck's save
    // section asks, not here during start-up.
    CardDeckSave::deckCards = [] { return TournamentBattle::TournamentBattleState::Settings().deckCards; };
    LinkAnalytics();
    LinkDebugSwitches();
    // State changes and the start of the main scene hide behind the logo overlay, when the scene has one.
    GameStateManager::links.logoOut = [] { TransitionUI::LogoOut(); };
    GameStateManager::links.logoInOut = [](std::function<void()> middle) {
        TransitionUI::LogoInOut(std::move(middle));
    };
    LinkUi();
    World& world = _host->GetWorld();
    // The publisher SDK starts before the first scene, as on the phone; the game never waits for it. Its answers
    // land in the game's typed remote variables.
    KivoGames::Orvex::Config::SetStore(std::make_shared<TypedRemoteVariableStore>());
    _sdk = Kivo::Sdk::KivoSdk::Start({.dataFolder = _options.dataDir,
                                      .assetsFolder = _options.assetsDir,
                                      .liveOpsUrl = _settings.liveOpsUrl,
                                      .forceDummyAds = _settings.adBackend == Settings::AdBackend::Dummy,
                                      .adNetworkScript = _settings.adNetworkScript,
                                      .applicationVersion = GlobalData::ApplicationVersion});
    world.RegisterScene(BootScene, "Boot", BuildBootScene);
    world.RegisterScene(MainScene, "Main", BuildMainScene);
    // The testers' unlock-everything button ends on build index 2: the main scene again, on the unlocked collection.
    world.RegisterScene(CrazyUnlocker::SceneAfterUnlock, "AfterUnlock", BuildMainScene);
    world.RegisterScene(ShowcaseScene, "Showcase", [](Scene& scene) {
        BuildShowcase(scene);
        BuildMainOverlays(scene);
    });
    world.RegisterScene(GalleryScene, "KitGallery", [](Scene& scene) {
        Kit::BuildKitGallery(scene);
        // The gallery's back arrow returns to the showcase.
        if (Object* back = scene.Find("Canvas/Board Content/BackButton"))
            back->Require<Button>().OnClick.Add(back, [] { World::Current().LoadScene(ShowcaseScene); });
        // And its popups button opens the popups' own gallery.
        if (Object* board = scene.Find("Canvas/Board Content")) {
            Button& popups = Kit::UtilityButton(*board, "PopupsButton", "Popups", Anchor::TopRight, {-40, -210});
            popups.OnClick.Add(&popups, [] { World::Current().LoadScene(PopupGalleryScene); });
        }
    });
    // Back leads one step up: from the popup gallery to the kit gallery, and from the kit gallery
    // or the card gallery to the showcase. Where no back button is found, the scene simply goes
    // without the link.
    world.RegisterScene(PopupGalleryScene, "PopupGallery", [](Scene& scene) {
        BuildPopupGallery(scene);
        if (Object* back = scene.Find("Canvas/Board Content/BackButton"))
            back->Require<Button>().OnClick.Add(back, [] { World::Current().LoadScene(GalleryScene); });
    });
    world.RegisterScene(CardGalleryScene, "CardGallery", [](Scene& scene) {
        BuildCardGallery(scene);
        if (Object* back = scene.Find("Canvas/BackButton"))
            back->Require<Button>().OnClick.Add(back, [] { World::Current().LoadScene(ShowcaseScene); });
    });
    // Booting comes first whatever the start scene; this index only decides what follows it, so it
    // is set before the boot scene is loaded. The slot is static, and assigning it for each game
    // keeps an earlier game's choice from carrying over.
    Bootstrapper::sceneAfterLoading = StartSceneIndex(options.startScene);
    world.LoadScene(BootScene);
}

// The SDK ends first, while the host still exists. The other lines empty static slots filled by
// `ConnectServices`; the render pipeline's slot holds the address of a member and would dangle if
// left. The members then go in reverse order, host before settings before lock, so the data folder
// stays held until the host is gone.
Game::~Game() {
    _sdk.reset();
    Audio::AudioManager::SetVolumeStore({});
    RenderPipeline::SetCurrent(nullptr);
    HapticFeedback::SetVibrator(nullptr);
}

void Game::ConnectServices() {
    // The game writes its saves off the main thread, so no frame waits for the disk.
    SaveLoadManager::Configure(_options.dataDir, _settings.savePassword, true);
    CheckInternetConnection::SetProbeUrl(_settings.probeUrl);
    // A given seed makes the draws repeatable. The test is whether the optional holds a value, so
    // a seed of 0 counts as given.
    if (_options.seed)
        Random::Seed(*_options.seed);
    else
        Random::SeedUnpredictably();
    HapticFeedback::SetVibrator(std::make_shared<DeviceVibrator>(_options.dataDir));
    // The setting is read at each call, so a change takes effect without connecting again. While
    // there is no save manager, vibration counts as on, and the store below drops a change instead
    // of failing.
    HapticFeedback::SetVibrationSwitch(
        [] { return !SaveLoadManager::Exists() || SaveLoadManager::Instance().settingsSave.Vibration(); });
    HapticFeedback::SetVibrationStore([](bool on) {
        if (SaveLoadManager::Exists()) SaveLoadManager::Instance().settingsSave.SetVibration(on);
    });
    RenderPipeline::SetCurrent(&_renderPipeline);
    // The mixer's volumes live in the settings section of the save store.
    Audio::AudioManager::SetVolumeStore(SettingsVolumeStore());
}

std::string Game::StateName() { return GameStateManager::EnteredStateName(); }

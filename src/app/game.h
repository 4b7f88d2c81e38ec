#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/device/render_pipeline.h"
#include "platform/data_lock/data_folder_lock.h"
#include "platform/settings/settings.h"

namespace CLI {
class App;
}
class Clock;
class Host;
namespace Kivo::Sdk {
class KivoSdk;
}

/// Registers every class that authored data and saves name by "type". A plain call, made once before loading.
void RegisterGameTypes();

/// The options every way of running the game takes: `foilbound` and the pilot alike.
struct GameOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    glm::ivec2 size{540, 1170};
    std::optional<uint64_t> seed;
    std::vector<std::string> sets;
    /// A developer's scene opened in place of the main scene once booting is done; empty for the game.
    std::string startScene;

    /// Adds --data-dir, --assets-dir, --size, --seed and --set to a command line.
    void AddTo(CLI::App& app);
    /// Fills the folders left empty with their defaults: $XDG_DATA_HOME/foilbound, and `DefaultAssetsDir`.
    void ApplyDefaults(const char* argv0);
};

/// The baked assets of the program started as `argv0`: its build's folder beside it, or else the one that
/// `cmake --install` puts in its prefix's share folder, so an installed game runs wherever it was installed.
std::filesystem::path DefaultAssetsDir(const char* argv0);

/// A started game: its data folder held for this copy alone, its settings read, its types and scenes registered and
/// its first scene loaded. Each step that can't be done throws one clear line, with nothing overwritten.
class Game {
public:
    /// Scenes by build index. Index 2 belongs to the designers' collection unlocker; the showcase and the galleries
    /// are the developers' own, reached with `--start-scene`.
    static constexpr int BootScene = 0, MainScene = 1, GalleryScene = 3, PopupGalleryScene = 4, CardGalleryScene = 5,
                         ShowcaseScene = 6;

    struct Device {
        bool offscreen = false;
        bool silent = false;
    };

    Game(const GameOptions& options, Clock& clock, Device device);
    ~Game();

    /// The type of the game state that is in force, for tools that follow the game; empty before there is one.
    static std::string StateName();

    Host& GetHost() { return *_host; }
    const Settings& GetSettings() const { return _settings; }
    const GameOptions& Options() const { return _options; }

private:
    /// Connects the shared services to this run: the seed, the vibration stand-in, the render pipeline.
    void ConnectServices();

    GameOptions _options;
    DataFolderLock _lock;
    Settings _settings;
    SceneRenderPipeline _renderPipeline;
    std::unique_ptr<Host> _host;
    /// After the host, so it goes first: its requests end before the world does.
    std::unique_ptr<Kivo::Sdk::KivoSdk> _sdk;
};

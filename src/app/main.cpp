#include <CLI/CLI.hpp>
#include <chrono>

#include "app/game.h"
#include "engine/host/host.h"
#include "platform/clock.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    CLI::App app("Foilbound: open packs, sleeve cards into an album, earn Money in mini-games, and battle.");
    GameOptions options;
    options.AddTo(app);
    app.set_version_flag("--version", "foilbound 1.0.0");
    CLI11_PARSE(app, argc, argv);
    options.ApplyDefaults(argv[0]);
    try {
        const auto started = std::chrono::steady_clock::now();
        SystemClock clock;
        Game game(options, clock, {});
        Host& host = game.GetHost();
        bool shopShown = false;
        while (!host.CloseRequested() && !host.GetWorld().IsQuitting()) {
            host.Frame(true);
            // How long a player waits from launching the game to seeing the shop.
            if (!shopShown && Game::StateName() == "ShopState") {
                shopShown = true;
                Log::Info("First shop frame {:.2f} s after start",
                          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "foilbound: %s\n", error.what());
        return 1;
    }
}

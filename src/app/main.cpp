#include <CLI/CLI.hpp>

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
        SystemClock clock;
        Game game(options, clock, {});
        Host& host = game.GetHost();
        while (!host.CloseRequested() && !host.GetWorld().IsQuitting()) host.Frame(true);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "foilbound: %s\n", error.what());
        return 1;
    }
}

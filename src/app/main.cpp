#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "core/services/device/fps_manager.h"
#include "engine/host/host.h"
#include "engine/tweens/tween_engine.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

constexpr std::chrono::nanoseconds LoadingDrawInterval{1'000'000'000 / 60};

}  // namespace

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
        // The main scene's frame-rate manager caps the frames and sizes the tween engine through these; the pilot,
        // which runs on virtual time as fast as it can, installs none.
        FramePacer pacer;
        FPSManager::SetDeviceHooks(
            {.setTargetFrameRate =
                 [&](int framesPerSecond) {
                     pacer.SetFrameTime(framesPerSecond > 0 ? std::chrono::nanoseconds(1'000'000'000 / framesPerSecond)
                                                            : FramePacer::Duration::zero());
                 },
             .setTweenCapacity =
                 [](int tweens, int sequences) {
                     TweenEngine::Instance().Reserve(static_cast<size_t>(tweens + sequences));
                 }});
        Game game(options, clock, {});
        Host& host = game.GetHost();
        bool shopShown = false;
        auto nextDrawn = started;
        while (!host.CloseRequested() && !host.GetWorld().IsQuitting()) {
            const auto frameStart = std::chrono::steady_clock::now();
            // Until a frame rate is set, the loading screen is drawn a sixtieth of a second after the last picture was
            // done, and the frames between go undrawn: the boot's loads take a frame each, and need not wait for a
            // picture of each.
            const bool capped = pacer.Paced();
            const bool drawn = capped || frameStart >= nextDrawn;
            host.Frame(drawn);
            if (drawn) nextDrawn = std::chrono::steady_clock::now() + LoadingDrawInterval;
            // How long a player waits from launching the game to seeing the shop.
            if (drawn && !shopShown && Game::StateName() == "ShopState") {
                shopShown = true;
                Log::Info("First shop frame {:.2f} s after start",
                          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            }
            // Without vsync (a virtual display) nothing else would hold the game to its frame rate.
            if (capped)
                std::this_thread::sleep_until(pacer.NextFrame(std::chrono::steady_clock::now()));
            else if (!drawn)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "foilbound: %s\n", error.what());
        return 1;
    }
}

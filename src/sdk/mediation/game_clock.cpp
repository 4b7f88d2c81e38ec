/*
 * Turns the world's focus and quit notifications into application events and, on each resume, adds
 * the background stretch to the time GameClock subtracts from real time; Init must run before
 * those events reach the clock.
 */
#include "sdk/mediation/game_clock.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace Kivo::Sdk::Mediation {
namespace {

int relay = 0;  // owns the world subscriptions

}  // namespace

void ApplicationEvents::Attach(World& world) {
    world.OnFocusChanged.Add(&relay, [](bool hasFocus) {
        ApplicationFocused.Raise(hasFocus);
        ApplicationPaused.Raise(!hasFocus);
    });
    world.OnQuitRequested.Add(&relay, [] { ApplicationQuit.Raise(); });
}

void ApplicationEvents::Detach(World& world) {
    world.OnFocusChanged.RemoveAll(&relay);
    world.OnQuitRequested.RemoveAll(&relay);
}

float GameClock::UnpausedUnscaledTime() { return Time::RealNow() - _backgroundTime; }

void GameClock::Init() {
    // Removing first leaves a single subscription after a repeated Init.
    ApplicationEvents::ApplicationPaused.RemoveAll(&_owner);
    ApplicationEvents::ApplicationPaused.Add(&_owner, [](bool paused) { HandleApplicationPause(paused); });
}

void GameClock::Reset() {
    ApplicationEvents::ApplicationPaused.RemoveAll(&_owner);
    _backgroundTime = 0;
    _lastPauseTimestamp = 0;
    _isPaused = false;
}

void GameClock::HandleApplicationPause(bool paused) {
    if (paused == _isPaused) return;
    _isPaused = paused;
    if (paused) {
        _lastPauseTimestamp = Time::PreciseRealNow();
        return;
    }
    // A pause at 100 s and a resume at 130 s add 30; the subtraction stays in double, and a
    // negative span counts as 0.
    _backgroundTime += static_cast<float>(std::max(Time::PreciseRealNow() - _lastPauseTimestamp, 0.0));
}

}  // namespace Kivo::Sdk::Mediation

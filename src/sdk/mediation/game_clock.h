#pragma once

#include "engine/events/event.h"

class World;

/// The layer's own relay of the application's pause, focus and quit notifications, fed by the world it is attached
/// to. On a desktop, losing focus is the pause: the window is in the background.
namespace Kivo::Sdk::Mediation {

class ApplicationEvents {
public:
    static inline Event<bool> ApplicationPaused;
    static inline Event<bool> ApplicationFocused;
    static inline Event<> ApplicationQuit;

    static void Attach(World& world);
    static void Detach(World& world);
};

/// Unscaled time less the time the application spent in the background, for the ad durations and load times.
/// Pauses and resumes count only when they alternate: a second pause keeps the first one's start, and a resume
/// without a pause before it adds nothing, so a stray notification can neither lose nor invent time.
class GameClock {
public:
    static float UnpausedUnscaledTime();
    static float BackgroundTime() { return _backgroundTime; }

    /// Follows `ApplicationEvents::ApplicationPaused`; `Reset` forgets it, for a new run.
    static void Init();
    static void Reset();
    static void HandleApplicationPause(bool paused);

private:
    static inline float _backgroundTime = 0;
    static inline double _lastPauseTimestamp = 0;
    static inline bool _isPaused = false;
    static inline int _owner = 0;
};

}  // namespace Kivo::Sdk::Mediation

#pragma once

#include <cstdint>

#include "platform/clock.h"

/// The game's view of time, advanced by the world once a frame from its one replaceable `Clock`. Scaled time stops
/// while the time scale is 0 (a full-screen ad); unscaled time never does. Inside `FixedUpdate`, `DeltaTime` is the
/// fixed step.
class Time {
public:
    static float DeltaTime() { return _inFixedStep ? FixedDeltaTime() : _delta; }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    static constexpr float FixedDeltaTime() { return 0.02f; }
    /// Scaled seconds since the world began.
    static float Now() { return static_cast<float>(_now); }
    /// Unscaled seconds since the world began.
    static float RealNow() { return static_cast<float>(_realNow); }
    static double PreciseNow() { return _now; }
    static double PreciseRealNow() { return _realNow; }
    static float TimeScale() { return _scale; }
    static void SetTimeScale(float scale) { _scale = scale < 0 ? 0 : scale; }
    static int64_t FrameCount() { return _frames; }
    static UtcTime UtcNow() { return _clock ? _clock->UtcNow() : UtcTime{}; }

private:
    friend class World;

    static inline Clock* _clock = nullptr;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline double _now = 0;
    static inline double _realNow = 0;
    static inline float _scale = 1;
    static inline int64_t _frames = 0;
    static inline bool _inFixedStep = false;
};

#pragma once

#include <chrono>
#include <utility>

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The one source of time. The game reads it through `Time`; tests and the pilot replace it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Begins a frame and returns the seconds since the previous one began.
    virtual float Tick() = 0;
    virtual UtcTime UtcNow() const = 0;
};

/// The device's own time.
class SystemClock : public Clock {
public:
    float Tick() override {
        const auto previous = std::exchange(_lastTick, std::chrono::steady_clock::now());
        return std::chrono::duration<float>(_lastTick - previous).count();
    }

    UtcTime UtcNow() const override {
        return std::chrono::time_point_cast<UtcTime::duration>(std::chrono::system_clock::now());
    }

private:
    std::chrono::steady_clock::time_point _lastTick = std::chrono::steady_clock::now();
};

/// Sixty even frames a second, however long they really take.
class VirtualClock : public Clock {
public:
    static constexpr int FramesPerSecond = 60;

    explicit VirtualClock(UtcTime start) : _start(start) {}

    float Tick() override {
        ++_frames;
        return 1.f / FramesPerSecond;
    }

    UtcTime UtcNow() const override { return _start + UtcTime::duration(_frames * 1'000'000 / FramesPerSecond); }

    /// Moves the date without any frame time passing.
    void Shift(UtcTime::duration amount) { _start += amount; }

private:
    UtcTime _start;
    long long _frames = 0;
};

/// Holds a loop to a frame rate. Each frame is due a frame after the one before was due, not a frame after it
/// really began, so what a wait oversleeps and what a slow frame overruns is made up by the frames after it. A loop
/// that falls more than a frame behind starts the schedule again from then, rather than hurrying to catch up.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    void SetFrameTime(Duration frameTime) { _frameTime = frameTime; }
    bool Paced() const { return _frameTime > Duration::zero(); }

    /// When the next frame is due, for a frame that has just ended at `now`.
    TimePoint NextFrame(TimePoint now) {
        _due += _frameTime;
        if (_due + _frameTime < now) _due = now;
        return _due;
    }

private:
    Duration _frameTime{};
    TimePoint _due{};
};

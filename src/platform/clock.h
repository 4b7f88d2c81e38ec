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

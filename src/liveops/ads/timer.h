#pragma once

/// The interstitial countdown of the ads service, in scaled seconds. `Update` runs once a frame: while it is not
/// paused and time remains, it takes off the frame's scaled time, so it may read slightly below 0 for one frame;
/// after that it reads exactly 0.
namespace Advertising {

class Timer {
public:
    explicit Timer(float duration) : _remainingTime(duration) {}

    float RemainingTime() const { return _remainingTime; }
    void Update();
    void Pause() { _pause = true; }
    void Play() { _pause = false; }
    bool Paused() const { return _pause; }
    /// Ran out and is not paused.
    bool Expired() const { return _remainingTime <= 0 && !_pause; }

private:
    float _remainingTime;
    bool _pause = false;
};

}  // namespace Advertising

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class Component;

/// Calls back later, on a routine owned by the given component (`mono`), so destroying or deactivating that
/// component cancels what is pending. An empty callback is skipped. Nothing here logs or throws on its own; an
/// exception in a callback is logged by the routine and ends only it.
namespace CoroutineUtility {

/// A countdown, shared between its routine and the caller. It runs from creation until it ends (the callback is
/// called) or is stopped (it is not); it also stops when its component goes or is deactivated, since its routine
/// does. `Paused` freezes the count, but the end test still runs every frame.
class Timer {
public:
    Timer(Component& mono, float duration) : _mono(mono), _duration(duration) {}

    /// The routine that advances it.
    RoutineHandle Coroutine() const { return _coroutine; }
    float Duration() const { return _duration; }
    /// Scaled seconds counted so far, from 0.
    float CurrentTime() const { return _currentTime; }
    /// Unclamped; a zero duration divides by zero.
    float CurrentTime01() const { return _currentTime / _duration; }
    float RemainingTime() const { return _duration - _currentTime; }
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool IsRunning() const { return _isRunning && (!_coroutine || _coroutine.IsRunning()); }

    /// Ends the countdown without its callback.
    void Stop();
    /// Runs the count out: the routine sees it at its next step and calls back, paused or not.
    void End() { _currentTime = _duration; }

private:
    friend std::shared_ptr<Timer> StartTimer(Component&, float, std::function<void()>);
    friend Routine RunTimer(std::shared_ptr<Timer> timer, std::function<void()> toCall);

    Ref<Component> _mono;
    RoutineHandle _coroutine;
    float _duration;
    float _currentTime = 0;
    bool _paused = false;
    bool _isRunning = true;
};

/// After `delay` seconds of scaled time, so a time scale of 0 holds it.
RoutineHandle Delay(Component& mono, float delay, std::function<void()> toCall);
/// After `numberOfFrames` frames; 0 or less calls at once, inside this call.
RoutineHandle FrameDelay(Component& mono, int numberOfFrames, std::function<void()> toCall);
inline RoutineHandle FrameDelay(Component& mono, std::function<void()> toCall) {
    return FrameDelay(mono, 1, std::move(toCall));
}
/// Once a frame while the scaled time since the start is below `delay`; the first call is made inside this call.
RoutineHandle Repeat(Component& mono, float delay, std::function<void()> toCall);
/// A countdown of `duration` scaled seconds. One of 0 or less calls back before this returns.
std::shared_ptr<Timer> StartTimer(Component& mono, float duration, std::function<void()> toCall);
/// Stops that routine; an empty or finished handle is ignored.
void Stop(Component& mono, RoutineHandle handle);
/// Starts every routine on `mono` now, in order (their first steps run inside this call), and returns a routine
/// that ends once all of them have. Stopping that routine does not stop the ones it waits for.
Routine WaitAll(Component& mono, std::vector<Routine> routines);

}  // namespace CoroutineUtility

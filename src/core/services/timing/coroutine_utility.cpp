/*
 * Builds delays, repeats and timers from small routines that run on a caller's component and hold
 * their callback by value, so it outlives the call that passed it. A timer is state shared by its
 * routine, which advances the count, and the caller, whose pause or early end the routine notices
 * at its next step.
 */
#include "core/services/timing/coroutine_utility.h"

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace CoroutineUtility {

namespace {

void CallIfSet(const std::function<void()>& toCall) {
    if (toCall) toCall();
}

Routine DelayRoutine(float delay, std::function<void()> toCall) {
    co_await Wait::Seconds(delay);
    CallIfSet(toCall);
}

Routine FrameDelayRoutine(int numberOfFrames, std::function<void()> toCall) {
    for (int frame = 0; frame < numberOfFrames; ++frame) co_await Wait::NextFrame();
    CallIfSet(toCall);
}

Routine RepeatRoutine(float delay, std::function<void()> toCall) {
    // The call comes before the wait, and a delay of 0 or less makes none. With a delay of 1 and
    // frames of 0.4 s, `elapsed` reads 0, 0.4, 0.8, then 1.2: three calls.
    for (float elapsed = 0; elapsed < delay; elapsed += Time::DeltaTime()) {
        CallIfSet(toCall);
        co_await Wait::NextFrame();
    }
}

Routine WaitForAll(std::vector<RoutineHandle> handles) {
    for (const RoutineHandle& handle : handles) co_await Wait::For(handle);
}

}  // namespace

Routine RunTimer(std::shared_ptr<Timer> timer, std::function<void()> toCall) {
    // The first pass adds no time, since that frame's delta elapsed before the timer began; it
    // only tests the end.
    for (bool first = true;; first = false) {
        if (!first && !timer->_paused) timer->_currentTime += Time::DeltaTime();
        if (timer->_currentTime >= timer->_duration) break;
        co_await Wait::NextFrame();
    }
    // The last frame can overshoot: 0.9 plus 0.2 against a duration of 1 gives 1.1, set back to 1
    // so that `RemainingTime` reads 0.
    timer->_currentTime = timer->_duration;
    timer->_isRunning = false;
    CallIfSet(toCall);
}

void Timer::Stop() {
    if (Component* mono = _mono.Get()) mono->StopRoutine(_coroutine);
    _isRunning = false;
}

RoutineHandle Delay(Component& mono, float delay, std::function<void()> toCall) {
    return mono.StartRoutine(DelayRoutine(delay, std::move(toCall)));
}

RoutineHandle FrameDelay(Component& mono, int numberOfFrames, std::function<void()> toCall) {
    return mono.StartRoutine(FrameDelayRoutine(numberOfFrames, std::move(toCall)));
}

RoutineHandle Repeat(Component& mono, float delay, std::function<void()> toCall) {
    return mono.StartRoutine(RepeatRoutine(delay, std::move(toCall)));
}

std::shared_ptr<Timer> StartTimer(Component& mono, float duration, std::function<void()> toCall) {
    auto timer = std::make_shared<Timer>(mono, duration);
    timer->_coroutine = mono.StartRoutine(RunTimer(timer, std::move(toCall)));
    if (!timer->_coroutine) timer->_isRunning = false;  // an inactive component runs nothing
    return timer;
}

void Stop(Component& mono, RoutineHandle handle) {
    if (handle) mono.StopRoutine(handle);
}

// Not a coroutine itself, so the starts happen in this call and only the waiting is left to the
// returned routine.
Routine WaitAll(Component& mono, std::vector<Routine> routines) {
    std::vector<RoutineHandle> handles;
    handles.reserve(routines.size());
    for (Routine& routine : routines) handles.push_back(mono.StartRoutine(std::move(routine)));
    return WaitForAll(std::move(handles));
}

}  // namespace CoroutineUtility

#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/tracked.h"

class Component;
class Tween;
struct RoutineStack;

/// What a suspended routine waits for. The scheduler checks it once a frame, in the routine pass (or, for
/// `EndOfFrame`, after drawing).
struct RoutineWait {
    enum class Kind : uint8_t { None, Frames, ScaledTime, RealTime, Condition, EndOfFrame, Routine };

    Kind kind = Kind::None;
    int64_t frame = 0;
    double time = 0;
    std::function<bool()> condition;
    RoutineStack* routine = nullptr;
    uint32_t routineGeneration = 0;
};

/// One running routine: its outermost coroutine frame, the innermost one to resume, and what it waits for.
struct RoutineStack {
    std::coroutine_handle<> outer;
    std::coroutine_handle<> current;
    RoutineWait wait;
    Component* owner = nullptr;
    LifetimeId ownerId;
    uint32_t generation = 1;
    bool running = false;  // inside a resume
    bool stopRequested = false;
    bool finished = false;
};

/// Names a started routine; harmless to keep after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineStack* stack) : _stack(stack), _generation(stack ? stack->generation : 0) {}

    bool IsRunning() const { return _stack && _stack->generation == _generation && !_stack->finished; }
    explicit operator bool() const { return _stack != nullptr; }
    RoutineStack* Stack() const { return _stack; }
    uint32_t Generation() const { return _generation; }

private:
    RoutineStack* _stack = nullptr;
    uint32_t _generation = 0;
};

/// Shared by the promises of routines and tasks: which running routine the frame belongs to.
struct RoutinePromiseBase {
    RoutineStack* stack = nullptr;
    std::coroutine_handle<> parent;  // the frame that awaits this one, when nested
};

/// A coroutine that runs on the main thread across frames, started on a component (`Component::StartRoutine`) or
/// awaited from another routine, in which case it runs nested: its first step runs inside the `co_await`, and the
/// caller resumes as soon as it ends. An exception thrown inside is logged and ends only that routine.
class Routine {
public:
    struct promise_type : RoutinePromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    promise_type& promise = self.promise();
                    if (!promise.parent) return std::noop_coroutine();
                    promise.stack->current = promise.parent;
                    return promise.parent;
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs nested in the awaiting routine or task.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        promise_type& promise = _handle.promise();
        promise.stack = caller.promise().stack;
        promise.parent = caller;
        promise.stack->current = _handle;
        return _handle;
    }
    void await_resume() const noexcept {}

    /// Hands the frame over to the scheduler, which then owns it.
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Base of the waits: records what the routine waits for and suspends it.
struct RoutineAwaiter {
    RoutineWait wait;
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        caller.promise().stack->wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};

/// Waits a routine, or a task, can `co_await`.
namespace Wait {

/// Until `count` more frames have begun; 0 or less goes on at once.
RoutineAwaiter Frames(int count);
inline RoutineAwaiter NextFrame() { return Frames(1); }
/// Scaled seconds: held while the time scale is 0.
RoutineAwaiter Seconds(float seconds);
RoutineAwaiter RealSeconds(float seconds);
/// Checked once a frame, the first time in the next frame.
RoutineAwaiter Until(std::function<bool()> condition);
RoutineAwaiter While(std::function<bool()> condition);
/// After this frame has been drawn.
RoutineAwaiter EndOfFrame();
/// Until the routine has ended (at once when it already has).
RoutineAwaiter For(RoutineHandle routine);
/// Until the tween has completed or been killed.
RoutineAwaiter For(const Tween& tween);

}  // namespace Wait

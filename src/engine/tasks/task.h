#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/tasks/cancellation.h"

template <class T>
class Task;

namespace TaskDetail {

/// What a task's handles and its frame share: whether it is done, and how it ended.
struct StateBase {
    bool done = false;
    bool cancelled = false;
    bool observed = false;  // someone awaited it or read its outcome
    std::exception_ptr error;
    std::vector<RoutineHandle> waiters;

    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    /// Logs a failure that nobody looked at.
    ~StateBase();

    /// Records the exception being handled; a `TaskCancelled` makes the task cancelled rather than failed.
    void FailWithCurrent();
    void Cancel();
    /// Resumes the routines and tasks that await this one, now, inside the pass that finished it.
    void WakeWaiters();
    void Rethrow();
    /// Makes `stack` wait until this is done: woken by `WakeWaiters`, or else by the next routine pass.
    void AddWaiter(RoutineStack& stack, const std::shared_ptr<StateBase>& self);
};

template <class T>
struct State : StateBase {
    std::optional<T> value;

    T Take() {
        Rethrow();
        if constexpr (std::is_copy_constructible_v<T>)
            return *value;
        else
            return std::move(*value);
    }
};

template <>
struct State<void> : StateBase {
    void Take() { Rethrow(); }
};

void AdoptFrame(std::coroutine_handle<> frame, RoutinePromiseBase& promise);
void StopStack(RoutineStack& stack);

template <class T>
struct PromiseBase : RoutinePromiseBase {
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();
    CancellationToken token;
    CancellationRegistration onCancel;

    PromiseBase() = default;
    /// A task that takes a `CancellationToken` among its parameters is bound to it.
    template <class... Args>
    explicit PromiseBase(Args&... args) {
        (Bind(args), ...);
    }

    ~PromiseBase() {
        // Stopped before it ended: it was cancelled, or its world went.
        if (!state->done) state->Cancel();
    }

    struct Start {
        PromiseBase& promise;
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) {
            AdoptFrame(frame, frame.promise());
        }
        void await_resume() { promise.Listen(); }
    };

    Start initial_suspend() noexcept { return Start{*this}; }

    auto final_suspend() noexcept {
        struct Final {
            std::shared_ptr<State<T>> state;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { state->WakeWaiters(); }
            void await_resume() const noexcept {}
        };
        state->done = true;
        return Final{state};
    }

    void unhandled_exception() {
        if (!state->done) state->FailWithCurrent();
    }

    /// Every wait of the task ends it once its token is cancelled, even one that is ready.
    template <class Awaitable>
    struct Guarded {
        Awaitable&& inner;
        PromiseBase& promise;

        bool await_ready() { return !promise.token.IsCancellationRequested() && inner.await_ready(); }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) {
            if (promise.token.IsCancellationRequested()) {
                promise.EndCancelled();
                return std::noop_coroutine();
            }
            using Result = decltype(inner.await_suspend(frame));
            if constexpr (std::is_void_v<Result>) {
                inner.await_suspend(frame);
                return std::noop_coroutine();
            } else if constexpr (std::is_same_v<Result, bool>) {
                if (inner.await_suspend(frame)) return std::noop_coroutine();
                return frame;
            } else {
                return inner.await_suspend(frame);
            }
        }
        decltype(auto) await_resume() { return std::forward<Awaitable>(inner).await_resume(); }
    };

    template <class Awaitable>
    Guarded<Awaitable> await_transform(Awaitable&& awaitable) {
        return Guarded<Awaitable>{std::forward<Awaitable>(awaitable), *this};
    }

private:
    void Bind(const CancellationToken& bound) { token = bound; }
    template <class Other>
    void Bind(const Other&) {}

    void Listen() {
        if (token.CanBeCancelled()) onCancel = token.Register([this] { EndCancelled(); });
    }

    /// Inside its own step it runs on to its next wait, as a routine that stops itself; else it ends now. Nothing
    /// may touch the promise after `StopStack`, which destroys it.
    void EndCancelled() {
        if (!state->done) state->Cancel();
        if (!stack || stack->finished) return;
        if (stack->running)
            stack->stopRequested = true;
        else
            StopStack(*stack);
    }
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;

    Task<T> get_return_object() { return Task<T>(this->state); }
    template <class Value>
    void return_value(Value&& value) {
        if (this->state->done) return;
        this->state->value.emplace(std::forward<Value>(value));
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;

    Task<void> get_return_object();
    void return_void() {}
};

/// Waits for a task to be done without taking its outcome.
struct Settled {
    std::shared_ptr<StateBase> state;

    bool await_ready() const noexcept { return state->done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        state->AddWaiter(*caller.promise().stack, state);
    }
    void await_resume() const noexcept {}
};

}  // namespace TaskDetail

/// An asynchronous operation with a result, on the routine scheduler: a coroutine that returns `Task<T>` starts at
/// once, its first step running inside the call, and then goes on in the routine passes, owned by no component, so
/// it runs on across scene loads until it ends. Inside it, the waits of routines work as they do there.
///
/// `co_await task` from a routine or another task waits until it is done and then gives its result, or throws the
/// exception it ended with; the awaiter goes on inside the pass in which the task finished. Awaiting a task that is
/// done already goes on at once. A task that failed and was never awaited nor read logs its error once, when its
/// last handle goes.
///
/// A task that takes a `CancellationToken` parameter is bound to it: once cancelled, it ends at its next wait (at
/// once when it is suspended) and its awaiters get `TaskCancelled`. Main thread only; handles are cheap to copy and
/// copies name the same task.
template <class T>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    Task() = default;

    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->done; }
    bool IsCancelled() const { return IsDone() && _state->cancelled; }
    bool IsFaulted() const { return IsDone() && _state->error && !_state->cancelled; }

    /// The result, or the exception the task ended with; std::logic_error before it is done. A move-only result
    /// is moved out, so it can be taken once.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished");
        return _state->Take();
    }
    /// The exception it ended with, or none; reading it counts as looking at the failure.
    std::exception_ptr Error() const {
        if (!_state) return {};
        _state->observed = true;
        return _state->error;
    }

    /// Waits until it is done, giving nothing and throwing nothing.
    TaskDetail::Settled Settled() const { return {Checked()}; }

    bool await_ready() const { return Checked()->done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        _state->AddWaiter(*caller.promise().stack, _state);
    }
    T await_resume() const { return _state->Take(); }

private:
    friend struct TaskDetail::Promise<T>;
    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : _state(std::move(state)) {}

    const std::shared_ptr<TaskDetail::State<T>>& Checked() const {
        if (!_state) throw std::logic_error("An empty task was awaited");
        return _state;
    }

    std::shared_ptr<TaskDetail::State<T>> _state;
};

inline Task<void> TaskDetail::Promise<void>::get_return_object() { return Task<void>(state); }

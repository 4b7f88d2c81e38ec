#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/tasks/task.h"

class HttpCall;
struct HttpResult;

namespace TaskDetail {

/// Work handed to a worker thread, and how it came out; the main thread polls `done`.
template <class T>
struct Job {
    std::atomic<bool> done = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;

    template <class Work>
    void Run(Work& work) {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                value.emplace(true);
            } else {
                value.emplace(work());
            }
        } catch (...) {
            error = std::current_exception();
        }
        done.store(true, std::memory_order_release);
    }

    bool IsDone() const { return done.load(std::memory_order_acquire); }

    T Take() {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return std::move(*value);
    }
};

/// Queues work on the shared pool of worker threads.
void Submit(std::function<void()> work);

}  // namespace TaskDetail

/// Ready-made tasks: delays, work on worker threads, a result at hand, waiting for several, and HTTP calls.
namespace Tasks {

/// A task that is done already with `value`.
template <class T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return value;
}

Task<void> Completed();

/// Blocks until the worker threads have no work queued or running. A headless run that steps virtual time as fast
/// as it can calls it between frames, so work off the main thread takes no virtual time and runs repeat.
void WaitForWorkers();

/// Waits `seconds` of real time, which goes on while the game is paused.
Task<void> Delay(float seconds, CancellationToken token = {});

/// Runs `work` on one of a few worker threads and completes on the main thread, in the routine pass after it
/// finished, with its result or the exception it threw. Cancelling ends the task; the work itself runs on, and what
/// it gives is dropped. The work must not touch the world.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> Run(Work work, [[maybe_unused]] CancellationToken token = {}) {
    auto job = std::make_shared<TaskDetail::Job<T>>();
    auto shared = std::make_shared<Work>(std::move(work));
    TaskDetail::Submit([job, shared] { job->Run(*shared); });
    co_await Wait::Until([job] { return job->IsDone(); });
    co_return job->Take();
}

/// The results in the order of `tasks`, once all are done. When any failed, it throws the first failure in that
/// order, after all have ended; the failures of the others count as seen.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) co_await task.Settled();
    for (const Task<T>& task : tasks) task.Error();
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(task.Result());
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

/// Follows an HTTP call until it has ended, without the client's callbacks. Cancelling the task, or dropping it
/// unfinished, cancels the call.
Task<HttpResult> FromHttp(HttpCall call, CancellationToken token = {});

}  // namespace Tasks

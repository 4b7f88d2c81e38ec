#include "engine/tasks/tasks.h"

#include "platform/http/http.h"

namespace Tasks {

Task<void> Completed() { co_return; }

Task<void> Delay(float seconds, [[maybe_unused]] CancellationToken token) { co_await Wait::RealSeconds(seconds); }

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (const Task<void>& task : tasks) co_await task.Settled();
    for (const Task<void>& task : tasks) task.Error();
    for (const Task<void>& task : tasks) task.Result();
}

namespace {

/// Cancels the call when the task ends before it: cancelled, or its world gone.
struct CancelUnlessDone {
    HttpCall call;
    ~CancelUnlessDone() {
        if (!call.IsDone()) call.Cancel();
    }
};

}  // namespace

Task<HttpResult> FromHttp(HttpCall call, [[maybe_unused]] CancellationToken token) {
    const CancelUnlessDone guard{call};
    if (!call.IsDone()) co_await Wait::Until([call] { return call.IsDone(); });
    co_return call.Result();
}

}  // namespace Tasks

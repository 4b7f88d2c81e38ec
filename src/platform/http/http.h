#pragma once

#include <functional>
#include <memory>

#include "platform/http/http_types.h"

struct HttpCallState;

/// One request in flight. Copies share it. `IsDone` and `Result` may be read from any thread; the result never
/// changes once it is done.
class HttpCall {
public:
    HttpCall() = default;

    bool IsDone() const;
    /// Throws std::logic_error before the call is done, or on an empty handle. The reference is good for as long as
    /// some handle to the call lives.
    const HttpResult& Result() const;
    /// Ends the request if it is still going (its result is then `Cancelled`) and makes sure its callback never
    /// runs. Nothing happens to a call that has already ended but for the callback.
    void Cancel();

private:
    friend class Http;
    explicit HttpCall(std::shared_ptr<HttpCallState> state) : _state(std::move(state)) {}

    std::shared_ptr<HttpCallState> _state;
};

/// The HTTP client, on one worker thread of its own, so a slow server never holds up a frame. Requests run at the
/// same time, each with its own time-out; only http and https addresses are followed, redirects included.
/// Callbacks run on the thread that calls `Poll`, the main thread once a frame, in the order the calls finished.
/// Destroying the client cancels what is still in flight and runs no more callbacks. Each client is independent.
class Http {
public:
    using Callback = std::function<void(const HttpResult&)>;

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    HttpCall Send(HttpRequest request, Callback onDone = {});
    void Poll();

private:
    struct Worker;
    std::unique_ptr<Worker> _worker;
};

#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

/// An HTTP server on a free loopback port, answering from its own thread: add routes to `routes`, then `Start`.
/// Its optional slow route holds each answer until the server stops, so a test can cancel or time out mid-request.
/// Connections close after each answer, so stopping never waits on an idle one.
class LoopbackHttp {
public:
    httplib::Server routes;

    LoopbackHttp() { routes.set_keep_alive_max_count(1); }
    ~LoopbackHttp() { Stop(); }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    /// A route that answers "late" only once the server stops (or after ten seconds).
    void AddSlowRoute(const std::string& path = "/slow") {
        routes.Get(path, [this](const httplib::Request&, httplib::Response& response) {
            ++_slowRequests;
            for (int i = 0; i < 1000 && !_release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("late", "text/plain");
        });
    }

    void Start() {
        _port = routes.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { routes.listen_after_bind(); });
    }

    /// Lets slow answers go and waits for the server's thread.
    void Stop() {
        _release = true;
        routes.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string Url(std::string_view path = "") const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    /// Waits, boundedly, until the slow route has been reached.
    void AwaitSlowRequest() const {
        for (int i = 0; i < 1000 && _slowRequests == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GT(_slowRequests, 0);
    }

    int SlowRequests() const { return _slowRequests; }

private:
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _slowRequests = 0;
    std::atomic<bool> _release = false;
};

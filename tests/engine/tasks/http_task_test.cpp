#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/tasks/tasks.h"
#include "platform/http/http.h"
#include "support/loopback_http.h"
#include "support/world_fixture.h"

using namespace std::chrono_literals;

namespace {

/// A loopback server with a quick route and one that holds until the test ends.
class HttpTaskTest : public WorldTest {
protected:
    void SetUp() override {
        _server.routes.Get("/card", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"name\":\"Tuffet\"}", "application/json");
        });
        _server.AddSlowRoute();
        _server.Start();
    }

    HttpCall Get(std::string_view path) { return http.Send({.url = _server.Url(path), .timeout = 10s}); }

    /// Runs frames, at most about ten seconds of them, until `done` holds.
    template <class Done>
    void RunUntil(Done done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(10ms);
        }
    }

    /// Waits, boundedly, for the slow route to be reached, so a cancellation lands mid-request.
    void AwaitSlowRequest() const { _server.AwaitSlowRequest(); }

    Http http;

private:
    LoopbackHttp _server;
};

TEST_F(HttpTaskTest, AnAwaiterGetsTheAnswerWithoutTheClientBeingPolled) {
    std::string body;
    const auto fetch = [&]() -> Task<void> {
        const HttpResult result = co_await Tasks::FromHttp(Get("/card"));
        body = result.Succeeded() ? result.response.body : "failed";
    };
    Task<void> task = fetch();
    RunUntil([&] { return task.IsDone(); });
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(body, "{\"name\":\"Tuffet\"}");
}

TEST_F(HttpTaskTest, CancellingTheTaskCancelsTheRequest) {
    CancellationSource source;
    const HttpCall call = Get("/slow");
    Task<HttpResult> task = Tasks::FromHttp(call, source.Token());
    RunFrames(2);
    AwaitSlowRequest();
    source.Cancel();
    EXPECT_TRUE(task.IsCancelled());
    ASSERT_TRUE(call.IsDone());
    EXPECT_EQ(call.Result().failure, HttpFailure::Cancelled);
}

}  // namespace

/*
 * Drives the HTTP client against a real server on the loopback address. Send returns a handle at
 * once and the request proceeds in the background; the handle reports when it is done, while
 * callbacks wait for Poll. The tests lean on that split: Await polls and so delivers callbacks,
 * whereas AwaitDone just waits and leaves them queued. The rest covers how answers differ from
 * transport failures, and what cancelling or destroying the client does to a call in flight.
 */
#include "platform/http/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "support/log_capture.h"
#include "support/loopback_http.h"

using namespace std::chrono_literals;

namespace {

/// A loopback server with a route for each kind of answer. Its slow route holds until the test ends.
class HttpTest : public ::testing::Test {
protected:
    // Runs before each test. Routes are added before Start, so no request can meet a half-filled
    // table.
    void SetUp() override {
        _server.routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Card", "foil");
            response.set_content("hello", "text/plain; charset=utf-8");
        });
        // Answers with the token, a colon and the body, so one string shows that both arrived. A
        // request without the header gets an empty token: body "b" comes back as ":b".
        _server.routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_content(request.get_header_value("X-Token") + ":" + request.body, "application/json");
        });
        _server.routes.Get("/busy", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content("try later", "text/plain");
        });
        _server.routes.Get(
            "/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/hello"); });
        _server.AddSlowRoute();
        _server.Start();
    }

    std::string Url(std::string_view path) const { return _server.Url(path); }

    /// Polls as the main loop would, once a frame, until the call is done.
    static HttpResult Await(Http& http, const HttpCall& call) {
        // Gives up after 1,000 rounds of 10 ms, about ten seconds, so a stuck call can't hang the
        // test run.
        for (int frame = 0; frame < 1000 && !call.IsDone(); ++frame) {
            http.Poll();
            std::this_thread::sleep_for(10ms);
        }
        // The call may finish after the loop's last Poll; this one delivers its callback before
        // the result is returned.
        http.Poll();
        return call.Result();
    }

    /// Waits, boundedly, for the slow route to be reached, so a cancellation lands mid-request.
    void AwaitSlowRequest() const { _server.AwaitSlowRequest(); }

    // Waits up to about five seconds without polling, so the callback stays queued. A failed
    // ASSERT here leaves this helper but not the test that called it.
    static void AwaitDone(const HttpCall& call) {
        for (int i = 0; i < 1000 && !call.IsDone(); ++i) std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(call.IsDone());
    }

private:
    // Belongs to the fixture, so it outlives the Http objects local to a test body.
    LoopbackHttp _server;
};

}  // namespace

TEST_F(HttpTest, GetsStatusHeadersAndBody) {
    Http http;
    const HttpResult result = Await(http, http.Send({.url = Url("/hello")}));

    ASSERT_EQ(result.failure, HttpFailure::None) << result.error;
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.response.status, 200);
    EXPECT_EQ(result.response.body, "hello");
    EXPECT_EQ(result.response.ContentType(), "text/plain; charset=utf-8");
    // The server sent "X-Card": header names are matched without regard to case, and a missing one
    // gives nullopt instead of an empty string.
    EXPECT_EQ(result.response.Header("x-card"), "foil");
    EXPECT_EQ(result.response.Header("X-Missing"), std::nullopt);
}

TEST_F(HttpTest, PostsHeadersAndBodyAndFollowsRedirects) {
    Http http;
    const HttpCall posted = http.Send({.method = HttpRequest::Method::Post,
                                       .url = Url("/echo"),
                                       .headers = {{"X-Token", "abc"}, {"Content-Type", "application/json"}},
                                       .body = R"({"packs":3})"});
    // Sent while the first call may still be running, so two calls share one client.
    const HttpCall moved = http.Send({.url = Url("/moved")});

    EXPECT_EQ(Await(http, posted).response.status, 201);
    // The handle keeps its result, which can be read again after Await has returned it.
    EXPECT_EQ(posted.Result().response.body, R"(abc:{"packs":3})");
    EXPECT_EQ(posted.Result().response.ContentType(), "application/json");
    EXPECT_EQ(Await(http, moved).response.status, 200);
    EXPECT_EQ(moved.Result().response.body, "hello");
    EXPECT_EQ(moved.Result().response.Header("X-Card"), "foil");
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerNotAFailure) {
    Http http;
    // A 404 or 503 means the exchange itself worked, so `failure` stays None while Succeeded() is
    // false. Code that looks at `failure` alone would take an error page for a good answer.
    for (const auto& [path, status] : {std::pair{"/missing", 404}, std::pair{"/busy", 503}}) {
        const HttpResult result = Await(http, http.Send({.url = Url(path)}));
        EXPECT_EQ(result.failure, HttpFailure::None) << path;
        EXPECT_EQ(result.response.status, status);
        EXPECT_FALSE(result.Succeeded());
    }
}

TEST_F(HttpTest, ReportsTransportFailuresByKind) {
    // A bound socket that never listens refuses every connection, and the port stays ours meanwhile.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port; getsockname then reads back which one it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string refused = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));

    Http http;
    // The slow route doesn't answer while the test runs, so the 200 ms limit is what ends this
    // call.
    const HttpCall slow = http.Send({.url = Url("/slow"), .timeout = 200ms});
    const HttpCall closed = http.Send({.url = refused});
    // Unusable addresses are reported through the handle like other failures, so Send itself
    // doesn't throw for them. The empty body checked below shows that no local file was read.
    const HttpCall notWeb = http.Send({.url = "file:///etc/passwd"});
    const HttpCall garbage = http.Send({.url = "http://[::1"});

    EXPECT_EQ(Await(http, slow).failure, HttpFailure::Timeout) << slow.Result().error;
    EXPECT_EQ(Await(http, closed).failure, HttpFailure::ConnectionError) << closed.Result().error;
    EXPECT_EQ(Await(http, notWeb).failure, HttpFailure::InvalidUrl) << notWeb.Result().error;
    EXPECT_EQ(Await(http, garbage).failure, HttpFailure::InvalidUrl) << garbage.Result().error;
    EXPECT_TRUE(notWeb.Result().response.body.empty());
    ::close(socket);
}

TEST_F(HttpTest, CallbacksRunOnlyInsidePollInFinishingOrder) {
    Http http;
    std::vector<std::string> seen;
    const std::thread::id mainThread = std::this_thread::get_id();
    const auto record = [&](const HttpResult& result) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back(result.response.body);
    };
    // Each call is finished before the next is sent, which fixes the finishing order that the
    // callbacks must follow.
    const HttpCall first = http.Send({.url = Url("/hello")}, record);
    AwaitDone(first);
    const HttpCall second = http.Send({.method = HttpRequest::Method::Post, .url = Url("/echo"), .body = "b"}, record);
    AwaitDone(second);
    // Both calls are done, yet nothing has run, because no Poll has been made.
    EXPECT_TRUE(seen.empty());

    http.Poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"hello", ":b"}));
    // A second Poll finds nothing left: a callback runs once.
    http.Poll();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HttpTest, AThrowingCallbackIsLoggedAndSpoilsNoOther) {
    Http http;
    LogCapture log;
    bool secondRan = false;
    const HttpCall first =
        http.Send({.url = Url("/hello")}, [](const HttpResult&) { throw std::runtime_error("boom"); });
    // Await polls, so the throwing callback runs inside it. Poll must log the exception and return
    // normally, or the test would end here.
    Await(http, first);
    const HttpCall second = http.Send({.url = Url("/hello")}, [&](const HttpResult&) { secondRan = true; });
    Await(http, second);
    EXPECT_TRUE(log.Has("boom"));
    EXPECT_TRUE(secondRan);
}

TEST_F(HttpTest, CancellingEndsTheCallAtOnceAndSilencesItsCallback) {
    Http http;
    bool called = false;
    HttpCall call = http.Send({.url = Url("/slow")}, [&](const HttpResult&) { called = true; });
    AwaitSlowRequest();

    // There is no Poll between cancelling and checking: the handle is settled by Cancel itself,
    // without waiting for the server.
    call.Cancel();
    EXPECT_TRUE(call.IsDone());
    EXPECT_EQ(call.Result().failure, HttpFailure::Cancelled);

    // A call that has finished keeps its result when cancelled, but its callback still never runs.
    HttpCall done = http.Send({.url = Url("/hello")}, [&](const HttpResult&) { called = true; });
    AwaitDone(done);
    // The callback is still queued, since AwaitDone doesn't poll. Cancel withdraws it, and the
    // Poll that follows would expose a callback that slipped through from either call.
    done.Cancel();
    http.Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(done.Result().response.body, "hello");
    // A default-made handle belongs to no call, so asking for its result is a logic error.
    EXPECT_THROW(HttpCall().Result(), std::logic_error);
}

TEST_F(HttpTest, ShuttingDownCancelsWhatIsInFlightWithoutWaitingForIt) {
    // Declared outside the block so that the handle outlives the client and can still be read
    // afterwards.
    HttpCall call;
    const auto start = std::chrono::steady_clock::now();
    {
        Http http;
        call = http.Send({.url = Url("/slow")}, [](const HttpResult&) { ADD_FAILURE() << "callback after shutdown"; });
        AwaitSlowRequest();
    }
    // The slow route is still holding its request, so a destructor that waited for the answer
    // would overrun this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    ASSERT_TRUE(call.IsDone());
    EXPECT_EQ(call.Result().failure, HttpFailure::Cancelled);
}

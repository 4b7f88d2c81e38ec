/*
 * Drives CohorixService against a loopback HTTP server and checks what it sends, what it keeps and
 * how it behaves when an exchange goes wrong. The usual path is to build the service for a host,
 * call Initialize and pump FetchConfig through Fetch until its task ends. The answer then shows in
 * Config() and Segmentation() and is stored in the response cache, and its hash goes out with the
 * next request. With an empty host nothing is sent, so the values come from that cache or from the
 * shipped asset.
 */
#include <gmock/gmock.h>

#include "engine/time/time.h"
#include "sdk/config/cohorix_response_cache.h"
#include "sdk/core/sdk_json.h"
#include "sdk/sdk_fixture.h"
#include "support/log_capture.h"

using namespace Kivo::Sdk::Cohorix;
using ::testing::HasSubstr;

namespace {

// Expected verbatim as the dbg value of the request body. The wire format test compares whole
// strings, so one changed character here fails it.
constexpr const char* NoDebug = "eyJmb3JjZV9jb25maWdfcmVmcmVzaCI6ZmFsc2UsInNob3dfdmFsaWRhdGlvbl9kZXRhaWxzIjpmYWxzZX0=";

// The waterfall is a JSON object carried as text inside the JSON, hence the escaped quotes. The
// event names have one, two and three parts on purpose, as the number of parts decides whether a
// predicate comes out.
const char* Answer = R"({"config":{"variant_ids":["a","b"],"config_hash":"h1",
    "conf":{"IS_INTERVAL":60,"WATERFALL_REWARDED":"{\"MaxWaterfallAttempts\":4}"},
    "segmentation":{"segment_names":["whales"],"segment_bit_array":"0101",
                    "segmentation_event_names":["a","b:c","d:e:f"]}}})";

class LiveOpsTest : public SdkTest {
protected:
    // Only the host is set; the other settings keep their defaults. An empty host gives a service
    // that works offline.
    std::unique_ptr<CohorixService> Service(const std::string& host) {
        return std::make_unique<CohorixService>(LiveOpsClientConfig{.LiveOpsHost = host});
    }

    // Runs one fetch to its end on the test's own loop. The ASSERT leaves only this helper when
    // the time runs out, so the calling test is marked as failed but carries on with its next
    // line.
    void Fetch(CohorixService& service, const std::string& user = "user-1") {
        Task<void> fetch = service.FetchConfig(user);
        // The limit must outlast the slowest path: three tries of about two seconds each and waits
        // of 3.25 and 4.5 seconds come to some 14 seconds.
        ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }, 40));
        fetch.Result();
    }
};

TEST_F(LiveOpsTest, TheRequestIsExactlyTheWireFormatAndTheAnswerIsAppliedAndCached) {
    LoopbackServer server(
        [](const auto&, httplib::Response& response) { response.set_content(Answer, "application/json"); });
    auto service = Service(server.Url());
    int configUpdates = 0, segmentationUpdates = 0;
    service->ConfigUpdated.Add(this, [&] { ++configUpdates; });
    service->SegmentationInfoUpdated.Add(this, [&] { ++segmentationUpdates; });
    service->Initialize("lab-token");
    Fetch(*service);

    // An ASSERT, because the lines below index the first request and would read past the end if
    // none had arrived.
    ASSERT_EQ(server.Count(), 1u);
    EXPECT_EQ(server.Paths()[0], "/api/v2/config");
    EXPECT_THAT(server.ContentTypes()[0], HasSubstr("application/json"));
    // Comparing the whole body fixes the order of the members too. ch is null because no hash is
    // held yet, attrs is empty because nothing was pushed, and env is null because this test
    // writes no environment file.
    EXPECT_EQ(server.Bodies()[0],
              std::string(R"({"ua":"ANDROID","av":"1.0.0","sv":"4.12.0","ti":"lab-token","dbg":")") + NoDebug +
                  R"(","ch":null,"di":"user-1","attrs":{},"env":null})");

    EXPECT_EQ(service->Config().Hash, "h1");
    EXPECT_EQ(configUpdates, 1);
    EXPECT_EQ(segmentationUpdates, 1);
    const auto& predicates = *service->Segmentation().SegmentationEventPredicates;
    // Three names went in but two predicates come out: "d:e:f" has one part too many and is
    // dropped.
    ASSERT_EQ(predicates.size(), 2u);
    // A name without a colon matches in any category. "b:c" means event c in category b, while
    // Match takes the event first and the category second.
    EXPECT_TRUE(predicates[0].Match("a", "anything"));
    EXPECT_TRUE(predicates[1].Match("c", "b"));
    EXPECT_FALSE(predicates[1].Match("c", "x"));

    // Read through a separate cache object, so the hash comes from what the service stored and not
    // from the service itself.
    const auto cached = CohorixResponseCache(Kivo::Sdk::Logging::LoggerFactory::Create("test")).Load();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->ConfigHash, "h1");

    // The same hash again changes nothing; the next request names the hash the device holds.
    Fetch(*service);
    EXPECT_EQ(configUpdates, 1);
    EXPECT_THAT(server.Bodies()[1], HasSubstr(R"("ch":"h1")"));
}

TEST_F(LiveOpsTest, AttributesWaitForTheFirstFetchAndAnEmptyConfKeepsTheLastParameters) {
    // Atomic because the handler runs on a server thread. The first request gets the full answer,
    // later ones a new hash with an empty conf.
    std::atomic<int> served = 0;
    LoopbackServer server([&](const auto&, httplib::Response& response) {
        response.set_content(++served == 1 ? Answer : R"({"config":{"config_hash":"h2","conf":{}}})",
                             "application/json");
    });
    WriteAsset("Kivo/liveops_active_environment.json", R"({"name":"staging"})");
    auto service = Service(server.Url());
    service->Initialize("t");
    // Before the first fetch a push ends at once without a request; the attributes are held and
    // travel with the fetch.
    Task<void> early = service->PushAttributes("user-1", {{"level", "3"}});
    EXPECT_TRUE(early.IsDone());
    EXPECT_EQ(server.Count(), 0u);

    Fetch(*service);
    // The value was pushed as the text "3" but goes out as the number 3.
    EXPECT_THAT(server.Bodies()[0], HasSubstr(R"("attrs":{"level":3},"env":"staging")"));
    Fetch(*service);
    // Held attributes are sent once: the second request has none left.
    EXPECT_THAT(server.Bodies()[1], HasSubstr(R"("attrs":{})"));
    EXPECT_EQ(service->Config().Hash, "h2");
    // The hash moves on to h2, yet the two parameters of the first answer stay, since an empty
    // conf doesn't clear them.
    ASSERT_EQ(service->Config().Parameters.size(), 2u);
    EXPECT_EQ(service->Config().Parameters[0].first, "IS_INTERVAL");
}

TEST_F(LiveOpsTest, ServerErrorsAreRetriedTwiceAfterThreeAndAQuarterAndFourAndAHalfSeconds) {
    LoopbackServer server([](const auto&, httplib::Response& response) {
        response.status = 503;
        response.set_content(R"({"status":"busy","message":"later"})", "application/json");
    });
    // The waits are timed from each answer to the next attempt, so the time the loopback exchange itself takes on a
    // busy machine doesn't count.
    std::vector<double> attemptTimes, answerTimes;
    Log::SetLevel(Log::Level::Error);
    Log::Tap tap([&](Log::Level, std::string_view line) {
        // Attempts and answers are recorded in turn, so attempt 1 minus answer 0 is the first wait
        // and attempt 2 minus answer 1 the second.
        if (line.find("Attempt") != std::string_view::npos) attemptTimes.push_back(Time::PreciseRealNow());
        if (line.find("HTTP response from") != std::string_view::npos) answerTimes.push_back(Time::PreciseRealNow());
    });
    LogCapture log;
    auto service = Service(server.Url());
    service->Initialize("t");
    Fetch(*service);

    // One first try and two retries.
    EXPECT_EQ(server.Count(), 3u);
    ASSERT_EQ(attemptTimes.size(), 3u);
    // The third answer is followed by no wait, so only two are needed for the sums below.
    ASSERT_GE(answerTimes.size(), 2u);
    EXPECT_NEAR(attemptTimes[1] - answerTimes[0], 3.25, 0.1);
    EXPECT_NEAR(attemptTimes[2] - answerTimes[1], 4.5, 0.1);
    EXPECT_TRUE(log.Has("Failed to fetch config. "));
    EXPECT_TRUE(log.Has("Server returned code: 503, Status busy Message: later."));
    EXPECT_EQ(service->Config().Hash, "");
}

TEST_F(LiveOpsTest, AClientErrorIsNotRetriedAndAnOddErrorBodyGivesTheShortMessage) {
    LoopbackServer server([](const auto&, httplib::Response& response) {
        response.status = 404;
        // The unexpected third member makes the whole error body unusable, so the log line ends
        // after the code, without the status and message that the 503 test sees.
        response.set_content(R"({"status":"gone","message":"x","extra":1})", "application/json");
    });
    LogCapture log;
    auto service = Service(server.Url());
    service->Initialize("t");
    Fetch(*service);
    EXPECT_EQ(server.Count(), 1u);
    EXPECT_TRUE(log.Has("Server returned code: 404."));
}

TEST_F(LiveOpsTest, ARequestOutlivingItsServiceEndsAtItsNextTryAndSendsNoMore) {
    LoopbackServer server([](const auto&, httplib::Response& response) {
        response.status = 503;
        response.set_content(R"({"status":"busy","message":"later"})", "application/json");
    });
    std::atomic<int> answers = 0;
    Log::Tap tap([&](Log::Level, std::string_view line) {
        if (line.find("HTTP response from") != std::string_view::npos) ++answers;
    });
    auto service = Service(server.Url());
    service->Initialize("t");
    Task<void> fetch = service->FetchConfig("user-1");
    // Waiting for the first answer places the shutdown below inside the 3.25 second pause before
    // the second try.
    ASSERT_TRUE(RunUntil([&] { return answers == 1; }));

    // The SDK goes on the way out while the request waits to try again; the request and its report still run.
    service.reset();
    Kivo::Sdk::Foundation::SdkHttpClient::Shutdown();
    // Ten seconds is well past that pause, so a task that never ended would show up here.
    ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }, 10));
    // The task has to end quietly, without a fault, and the count stays at one because the second
    // try finds its service gone.
    EXPECT_FALSE(fetch.IsFaulted());
    EXPECT_EQ(server.Count(), 1u);
}

TEST_F(LiveOpsTest, ASilentServerTimesOutAfterTwoSecondsAThreeTimesAndIsANetworkWarning) {
    LoopbackServer server([](const auto&, httplib::Response& response) {
        // Longer than the two second timeout by a clear margin, so even a slow client gives up
        // before the answer comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(2600));
        response.set_content(Answer, "application/json");
    });
    LogCapture log;
    auto service = Service(server.Url());
    service->Initialize("t");
    const auto started = std::chrono::steady_clock::now();
    Fetch(*service);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(server.Count(), 3u);
    // Three timeouts of two seconds make 6 seconds before any pause between tries is added; the
    // bound sits slightly lower to allow for timer error.
    EXPECT_GT(seconds, 5.5);
    EXPECT_TRUE(log.Has("Failed to fetch config due to network error: Client side timeout."));
    EXPECT_EQ(service->Config().Hash, "");
}

TEST_F(LiveOpsTest, BadAnswersAreLoggedAndTheLastGoodValuesStay) {
    // 200 nested arrays, well formed but far deeper than a real configuration.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // 2 << 20 is 2,097,152, so the hash alone takes two mebibytes.
    const std::string huge = R"({"config":{"config_hash":")" + std::string(2 << 20, 'x') + R"("}})";
    // In order: text that isn't JSON, a config of the wrong type, a list given as a string,
    // nesting too deep, a body too large, and a good body under the wrong content type.
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"not json at all", "application/json"},
        {R"({"config":5})", "application/json"},
        {R"({"config":{"variant_ids":"a","config_hash":"h9"}})", "application/json"},
        {R"({"config":{"config_hash":"h9","conf":)" + deep + "}}", "application/json"},
        {huge, "application/json"},
        {Answer, "text/html"},
    };
    std::atomic<size_t> next = 0;
    LoopbackServer server([&](const auto&, httplib::Response& response) {
        const size_t index = next++;
        // Request 0 sets up the good state, so request n serves answers[n - 1]. This counts on one
        // request for each fetch: a retry would shift the pairing and run past the end of the
        // list.
        if (index == 0) return response.set_content(Answer, "application/json");
        response.set_content(answers[index - 1].first, answers[index - 1].second);
    });
    auto service = Service(server.Url());
    service->Initialize("t");
    Fetch(*service);
    ASSERT_EQ(service->Config().Hash, "h1");
    for (size_t i = 0; i < answers.size(); ++i) {
        // A new capture for each answer, so that an error logged for one can't stand in for the
        // next.
        LogCapture log;
        Fetch(*service);
        EXPECT_FALSE(log.errors.empty()) << "answer " << i;
        EXPECT_EQ(service->Config().Hash, "h1") << "answer " << i;
    }
    // The stored copy must survive as well, or the next start would load a bad answer.
    EXPECT_EQ(CohorixResponseCache(Kivo::Sdk::Logging::LoggerFactory::Create("test")).Load()->ConfigHash, "h1");
}

TEST_F(LiveOpsTest, AnOfflineRestartStartsFromTheCacheAndAnEmptyAddressSendsNothing) {
    {
        // The inner scope ends both the server and the first service, so only the stored cache is
        // left for the second one.
        LoopbackServer server(
            [](const auto&, httplib::Response& response) { response.set_content(Answer, "application/json"); });
        auto service = Service(server.Url());
        service->Initialize("t");
        Fetch(*service);
    }
    auto offline = Service("");
    offline->Initialize("t");
    // Already there after Initialize, before any fetch.
    EXPECT_EQ(offline->Config().Hash, "h1");
    EXPECT_EQ(offline->Segmentation().SegmentBitArray, "0101");
    // The task still has to finish without an address, and must leave the cached values alone.
    Fetch(*offline);
    EXPECT_EQ(offline->Config().Hash, "h1");
}

TEST_F(LiveOpsTest, ADamagedCacheFallsBackToTheShippedDefaultAnswer) {
    // An output stream doesn't create missing folders; without this the damaged file would
    // silently not be written.
    std::filesystem::create_directories(CohorixResponseCache::CacheFilePath().parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the service looks for it. The JSON breaks off inside a string.
    std::ofstream(CohorixResponseCache::CacheFilePath()) << R"({"ConfigHash":"cut off)";
    // The shipped file uses the member names of the cache form, not those of the server's answer.
    WriteAsset("Cohorix/default-response-data.json", R"({"ConfigHash":"shipped","Config":{"IS_INTERVAL":40}})");
    LogCapture log;
    auto service = Service("");
    service->Initialize("t");
    EXPECT_TRUE(log.Has("Failed to deserialize CohorixConfig cache. "));
    EXPECT_EQ(service->Config().Hash, "shipped");
}

TEST_F(LiveOpsTest, WithAutomaticApplyingOffAConfigurationWaitsUntilItIsAskedFor) {
    using Layer = KivoGames::Orvex::Config;
    Layer::ApplyPendingConfigUpdates();  // no service yet: nothing to apply, and no fault
    LoopbackServer server(
        [](const auto&, httplib::Response& response) { response.set_content(Answer, "application/json"); });
    auto service = Service(server.Url());
    Layer::AutomaticallyApplyConfigUpdates = false;
    int updates = 0;
    Layer::ConfigUpdated.Add(this, [&] { ++updates; });
    // The layer isn't handed the service: creating it above is enough for Initialize to reach it.
    Task<void> start = Layer::Initialize();
    ASSERT_TRUE(RunUntil([&] { return start.IsDone(); }));
    start.Result();
    // The event reports that a configuration arrived, not that it was applied: the store and the
    // identifiers are still empty here.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Layer::Store().RawValue("IS_INTERVAL"));
    EXPECT_FALSE(Layer::SegmentationIdentifiers().ConfigHash);

    Layer::ApplyPendingConfigUpdates();
    EXPECT_EQ(Layer::Store().RawValue("IS_INTERVAL"), "60");
    EXPECT_EQ(Layer::SegmentationIdentifiers().ConfigHash, "h1");
}

TEST(CohorixResponseData, CacheFormKeepsMemberOrderAndNulls) {
    CohorixResponseData data;
    data.ConfigHash = "h";
    data.Config = Parameters{{"A", "1"}};
    // Unset members are written as null, not left out, and the parameter text "1" appears as a
    // bare number.
    EXPECT_EQ(data.ToJson(), R"({"VariantIds":null,"SegmentNames":null,"SegmentBitArray":null,)"
                             R"("SegmentationEventPredicates":null,"ConfigHash":"h","Config":{"A":1}})");
    // Missing members read back as absent values, not as an error.
    const auto empty = CohorixResponseData::FromJson("{}");
    EXPECT_FALSE(empty.ConfigHash.has_value());
}

}  // namespace

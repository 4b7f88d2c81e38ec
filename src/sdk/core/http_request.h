#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"
#include "sdk/core/logging.h"

class Http;

/// The SDK's HTTP requests: a builder for one POST with its retries and time-outs, run as a task on the main thread
/// while the transfer itself goes on the platform's HTTP worker. A request ends with the answer of a 2xx status or
/// fails with `HttpRequestExecutionException`, never with another error.
namespace Kivo::Sdk::Foundation {

enum class HttpRequestFailureCause {
    Other = 0,
    NonSuccessStatusCode = 1,
    Timeout = 2,
    UnsupportedResponsePayload = 3,
    ConnectionError = 4
};

class HttpRequestExecutionException : public std::runtime_error {
public:
    HttpRequestExecutionException(std::string message, HttpRequestFailureCause cause, int attemptsMade,
                                  int statusCode = 0, std::optional<std::string> responseBody = std::nullopt)
        : std::runtime_error(std::move(message)),
          Cause(cause),
          AttemptsMade(attemptsMade),
          StatusCode(statusCode),
          ResponseBody(std::move(responseBody)) {}

    HttpRequestFailureCause Cause;
    int AttemptsMade;
    /// 0 when no answer came.
    int StatusCode;
    /// The answer's body, when an answer came.
    std::optional<std::string> ResponseBody;
};

struct HttpTextResponse {
    int StatusCode = 0;
    std::string ContentString;
    std::string ContentType;
};

struct HttpRequestSpec {
    std::string uri;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int retries = 0;
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
    /// Only an answer whose content type names JSON is accepted.
    bool expectJson = false;
    std::shared_ptr<Logging::ILogger> logger;
};

/// A built request. `ExecuteAsync` may be run more than once; each run makes its own attempts.
class SdkHttpRequest {
public:
    explicit SdkHttpRequest(HttpRequestSpec spec) : _spec(std::move(spec)) {}
    Task<HttpTextResponse> ExecuteAsync() const;

    /// The largest answer accepted; a longer one fails as an unsupported payload.
    static constexpr size_t MaxResponseBytes = 1 << 20;

private:
    HttpRequestSpec _spec;
};

class RequestBuilder {
public:
    explicit RequestBuilder(std::string uri) { _spec.uri = std::move(uri); }

    RequestBuilder& SetSingleRequestTimeout(std::chrono::milliseconds timeout);
    RequestBuilder& SetRetries(int count);
    RequestBuilder& SetJsonPayload(std::string json);
    RequestBuilder& ExpectJson();
    RequestBuilder& SetLogger(std::shared_ptr<Logging::ILogger> logger);
    SdkHttpRequest Build();

private:
    void CheckNotBuilt() const;

    HttpRequestSpec _spec;
    bool _built = false;
};

struct HttpRequestBuilder {
    static RequestBuilder Post(std::string uri) { return RequestBuilder(std::move(uri)); }
};

/// The one HTTP client that the SDK's requests share; made on first use, dropped by `Shutdown`, which cancels what
/// is in flight and ends the requests that are waiting to try again.
struct SdkHttpClient {
    static Http& Get();
    static void Shutdown();
    /// Goes up with every `Shutdown`, so a request started before one knows it has been cancelled.
    static int Generation();
};

/// The wait before attempt `index` (counted from 0): none before the first, then 3.25 s, 4.5 s, ...
float RetryDelaySeconds(int index);

}  // namespace Kivo::Sdk::Foundation

/*
 * Posts HTTP requests with retries and turns the outcome into a text response or an exception
 * carrying the cause and the number of attempts. A builder collects the settings and can be built
 * once; the request then runs as a coroutine over one shared client. Transport failures and
 * statuses from 500 up are retried, while other answers end the loop. Shutting the client down
 * advances a generation counter, which a waiting request compares after its delay so that it does
 * not create the client again.
 */
#include "sdk/core/http_request.h"

#include <fmt/format.h>

#include "engine/tasks/tasks.h"
#include "platform/http/http.h"

namespace Kivo::Sdk::Foundation {
namespace {

std::unique_ptr<Http>& ClientSlot() {
    static std::unique_ptr<Http> client;
    return client;
}

int& GenerationSlot() {
    static int generation = 0;
    return generation;
}

std::string HostOf(const std::string& uri) {
    const auto scheme = uri.find("://");
    // Starts past the scheme's own slashes, so the result keeps the scheme along with the host.
    // With no later slash the whole text is returned.
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    return uri.substr(0, uri.find('/', start));
}

std::string PathOf(const std::string& uri) {
    const std::string host = HostOf(uri);
    // The host part is a prefix of the text, so cutting off its length leaves the path with its
    // leading slash, or nothing.
    return uri.substr(host.size());
}

const char* ReasonOf(int status) {
    switch (status) {
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 408: return "RequestTimeout";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        default: return "Unknown";
    }
}

HttpRequestExecutionException TransportFailure(const HttpResult& result, int attempts) {
    // A cancelled request is reported as a timeout, so callers cannot tell the two apart by cause.
    if (result.failure == HttpFailure::Timeout || result.failure == HttpFailure::Cancelled)
        return {"Client side timeout.", HttpRequestFailureCause::Timeout, attempts};
    return {result.error.empty() ? "Connection failed." : result.error, HttpRequestFailureCause::ConnectionError,
            attempts};
}

}  // namespace

Http& SdkHttpClient::Get() {
    auto& client = ClientSlot();
    // Made on demand, which also means that a call after shutdown creates a new client.
    if (!client) client = std::make_unique<Http>();
    return *client;
}

void SdkHttpClient::Shutdown() {
    ClientSlot().reset();
    // Tells requests sleeping between attempts that the client they started with is gone; the
    // counter itself outlives the client.
    ++GenerationSlot();
}

int SdkHttpClient::Generation() { return GenerationSlot(); }

// Grows linearly: 3.25 seconds before the first retry, 4.5 before the second, 5.75 before the
// third. The first attempt, index 0, does not wait.
float RetryDelaySeconds(int index) { return index <= 0 ? 0.f : static_cast<float>(index) * 1.25f + 2.f; }

RequestBuilder& RequestBuilder::SetSingleRequestTimeout(std::chrono::milliseconds timeout) {
    CheckNotBuilt();
    _spec.timeout = timeout;
    return *this;
}

RequestBuilder& RequestBuilder::SetRetries(int count) {
    CheckNotBuilt();
    // Clamping to 0 guarantees at least one attempt, which the execution relies on when it reads
    // the last result after its loop.
    _spec.retries = std::max(0, count);
    return *this;
}

RequestBuilder& RequestBuilder::SetJsonPayload(std::string json) {
    CheckNotBuilt();
    _spec.body = std::move(json);
    _spec.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    return *this;
}

RequestBuilder& RequestBuilder::ExpectJson() {
    CheckNotBuilt();
    _spec.expectJson = true;
    return *this;
}

RequestBuilder& RequestBuilder::SetLogger(std::shared_ptr<Logging::ILogger> logger) {
    CheckNotBuilt();
    _spec.logger = std::move(logger);
    return *this;
}

SdkHttpRequest RequestBuilder::Build() {
    CheckNotBuilt();
    _built = true;
    // Execution dereferences the logger without checking it, so a default is filled in here.
    if (!_spec.logger) _spec.logger = Logging::LoggerFactory::Create("Kivo.Sdk.Foundation.Http");
    return SdkHttpRequest(_spec);
}

// Called first by each setter and by the build itself, so settings cannot change once a request
// has been made from them.
void RequestBuilder::CheckNotBuilt() const {
    if (_built) throw std::logic_error("The builder has already been built!");
}

Task<HttpTextResponse> SdkHttpRequest::ExecuteAsync() const {
    // Copied into the coroutine's frame, so the work after this point no longer depends on the
    // request object; the copy also keeps the logger referenced below alive.
    const HttpRequestSpec spec = _spec;
    const std::string host = HostOf(spec.uri), path = PathOf(spec.uri);
    auto& logger = *spec.logger;
    std::optional<HttpResult> last;
    int attempts = 0;
    const int generation = SdkHttpClient::Generation();
    // The first attempt comes on top of the retries: 2 retries allow 3 attempts, logged as 1 of 3
    // to 3 of 3.
    for (int i = 0; i <= spec.retries; ++i) {
        if (i > 0) {
            co_await Tasks::Delay(RetryDelaySeconds(i));
            // The client went during the wait: the request is cancelled, as one in flight is.
            if (SdkHttpClient::Generation() != generation)
                throw HttpRequestExecutionException("Client side timeout.", HttpRequestFailureCause::Timeout, attempts);
        }
        ++attempts;
        logger.LogTrace(fmt::format("HTTP request to {}{}. Attempt {} of {}", host, path, i + 1, spec.retries + 1));
        ::HttpRequest request{.method = ::HttpRequest::Method::Post,
                              .url = spec.uri,
                              .headers = spec.headers,
                              .body = spec.body,
                              .timeout = spec.timeout};
        // The request is moved away here, which is why each round builds a new one. The client is
        // also fetched anew rather than held across a wait.
        last = co_await Tasks::FromHttp(SdkHttpClient::Get().Send(std::move(request)));
        if (last->failure != HttpFailure::None) {
            logger.LogTrace(
                fmt::format("HTTP request to {}{} failed. {}", host, path,
                            last->failure == HttpFailure::Timeout ? "TimeoutException" : "HttpRequestException"));
            continue;
        }
        logger.LogTrace(fmt::format("HTTP response from {}{}: {}", host, path, last->response.status));
        // Anything below 500 is final, including 408 and 429, which are not retried.
        if (last->response.status < 500) break;
    }
    // Only the last attempt counts: a 503 followed by a timeout is reported as a timeout, and a
    // success after failures is returned normally.
    if (last->failure != HttpFailure::None) throw TransportFailure(*last, attempts);
    const auto& response = last->response;
    if (!response.IsSuccess()) {
        throw HttpRequestExecutionException(
            fmt::format("Response finished with status code other than 2xx. Status code: {} ({})", response.status,
                        ReasonOf(response.status)),
            HttpRequestFailureCause::NonSuccessStatusCode, attempts, response.status, response.body);
    }
    // An answer of exactly the limit still passes. The exception gives the size but leaves out the
    // body.
    if (response.body.size() > MaxResponseBytes) {
        throw HttpRequestExecutionException(
            fmt::format("Payload deserialization error: the answer of {} bytes is too large.", response.body.size()),
            HttpRequestFailureCause::UnsupportedResponsePayload, attempts, response.status);
    }
    const std::string type = response.ContentType();
    // A substring match, so variants such as "application/problem+json" are accepted too; a
    // missing type is refused when JSON is expected.
    if (spec.expectJson && type.find("json") == std::string::npos) {
        throw HttpRequestExecutionException("Could not find a suitable deserializer for content type '" + type + "'",
                                            HttpRequestFailureCause::UnsupportedResponsePayload, attempts,
                                            response.status);
    }
    co_return HttpTextResponse{response.status, response.body, type};
}

}  // namespace Kivo::Sdk::Foundation

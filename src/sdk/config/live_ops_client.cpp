/*
 * Posts a user's configuration request to the live-ops service and turns the answer, or what went
 * wrong, into one result for the caller. GetConfig serialises the payload with ToJson, awaits the
 * transfer and has the body parsed through Tasks::Run. Transport and parse failures travel as
 * HttpRequestExecutionException and leave through Wrap; other standard exceptions become a
 * LiveOpsRequestException of the Internal kind. The outcome goes to RequestCompleted before the
 * caller gets it.
 */
#include "sdk/config/live_ops_client.h"

#include <fmt/format.h>

#include "engine/tasks/tasks.h"
#include "platform/crypto/base64.h"
#include "sdk/config/cohorix_json.h"
#include "sdk/core/application_info.h"
#include "sdk/core/http_request.h"

namespace Kivo::Sdk::Cohorix {
namespace {

using Foundation::HttpRequestExecutionException;
using Foundation::HttpRequestFailureCause;

// An absent value is written as JSON null, so its key still appears in the body.
Json Nullable(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// The encoded text goes into the body as one string, not as a nested object. The view borrows the
// bytes of `text`, so that string has to outlive the Encode call.
std::string Base64OfJson(const Json& value) {
    const std::string text = DumpJson(value);
    return Base64::Encode(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

/// {"status": text, "message": text} and nothing else, or none.
std::optional<std::pair<std::string, std::string>> ReadErrorResponse(const std::string& body) {
    try {
        // Details are taken only from the exact expected shape:
        // {"status":"x","message":"y","code":1} gives none because of the extra key. A message
        // that is present but not a string becomes an empty one, while a missing message gives
        // none.
        const Json object = ParseJson(body);
        if (!object.is_object()) return std::nullopt;
        for (const auto& [key, value] : object.items())
            if (key != "status" && key != "message") return std::nullopt;
        const auto status = object.find("status");
        const auto message = object.find("message");
        if (status == object.end() || !status->is_string() || message == object.end()) return std::nullopt;
        return std::pair{status->get<std::string>(), message->is_string() ? message->get<std::string>() : ""};
    } catch (const JsonShapeError&) {
        // A body of another shape is no error of its own; Wrap then keeps its message with the
        // bare status code.
        return std::nullopt;
    }
}

// A timeout or a connection error is the Network kind and every other cause the Server kind,
// including an answer that arrived but could not be parsed. The failure's own text is passed on
// beside the message.
LiveOpsRequestException Wrap(const HttpRequestExecutionException& failure) {
    const bool network =
        failure.Cause == HttpRequestFailureCause::Timeout || failure.Cause == HttpRequestFailureCause::ConnectionError;
    const auto kind = network ? LiveOpsRequestException::Kind::Network : LiveOpsRequestException::Kind::Server;
    const bool timeout = failure.Cause == HttpRequestFailureCause::Timeout;
    std::string message = fmt::format("Server returned code: {}.", failure.StatusCode);
    if (failure.ResponseBody && !failure.ResponseBody->empty()) {
        if (const auto error = ReadErrorResponse(*failure.ResponseBody))
            message = fmt::format("Server returned code: {}, Status {} Message: {}.", failure.StatusCode, error->first,
                                  error->second);
    }
    return {std::move(message), kind, failure.what(), timeout};
}

}  // namespace

PostConfigRequestBody PostConfigRequestBody::Make() {
    PostConfigRequestBody body;
    body.UserAgent = Foundation::ApplicationInfo::UserAgent();
    body.AppVersion = Foundation::ApplicationInfo::ApplicationVersion;
    body.SdkVersion = Foundation::SdkInfo::GetModuleVersionString("rov.eruzazare.vad-avur");
    return body;
}

std::string ToJson(const PostConfigRequestBody& body) {
    Json object = Json::object();
    object["ua"] = body.UserAgent;
    object["av"] = body.AppVersion;
    object["sv"] = Nullable(body.SdkVersion);
    object["ti"] = body.TokenId;
    if (body.DebugParameter) {
        Json debug = Json::object();
        debug["force_config_refresh"] = body.DebugParameter->ForceConfigRefresh;
        debug["show_validation_details"] = body.DebugParameter->ShowUserAttributesWarnings;
        object["dbg"] = Base64OfJson(debug);
    } else {
        object["dbg"] = nullptr;
    }
    object["ch"] = Nullable(body.ConfigHash);
    object["di"] = body.UserId;
    Json attributes = Json::object();
    // Attribute values hold JSON text, so they are parsed before they go in: the text 5 is sent as
    // a number, and "5" with its quotes as a string. Inserting the raw text would send both as
    // strings.
    for (const auto& [name, value] : body.Attributes) attributes[name] = ParseJson(value);
    object["attrs"] = std::move(attributes);
    object["env"] = Nullable(body.EnvironmentName);
    return DumpJson(object);
}

Task<LiveOpsConfigResponse> LiveOpsClient::GetConfig(PostConfigRequestBody payload) {
    // The request may end after the service has gone, and it still reports itself here.
    const auto self = shared_from_this();
    // The measured time covers retries and parsing as well as the transfer. A steady clock keeps a
    // change of the system time from distorting it.
    const auto started = std::chrono::steady_clock::now();
    const std::string userId = payload.UserId;
    std::optional<std::string> analyticsError;
    std::exception_ptr failure;
    LiveOpsConfigResponse response;
    try {
        // The payload is serialised inside the try, so a standard exception thrown by ToJson is
        // reported and wrapped like one from the transfer.
        auto request = Foundation::HttpRequestBuilder::Post(_config.LiveOpsHost + _config.ConfigRequestPath)
                           .SetRetries(_config.RequestRetryCount)
                           .SetJsonPayload(ToJson(payload))
                           .SetSingleRequestTimeout(_config.SingleRequestTimeout)
                           .ExpectJson()
                           .SetLogger(_logger)
                           .Build();
        const Foundation::HttpTextResponse answer = co_await request.ExecuteAsync();
        response = co_await Tasks::Run([body = answer.ContentString] {
            try {
                return ParseLiveOpsConfigResponse(body);
            } catch (const JsonShapeError& error) {
                // A body of the wrong shape is rethrown as an HTTP failure, so that the handler
                // for those below takes it and the caller sees the Server kind, not Internal.
                throw HttpRequestExecutionException(std::string("Payload deserialization error: ") + error.what() + ".",
                                                    HttpRequestFailureCause::UnsupportedResponsePayload, 1, 200);
            }
        });
    } catch (const HttpRequestExecutionException& error) {
        analyticsError = fmt::format("Error code {}: {}", error.StatusCode, error.what());
        failure = std::make_exception_ptr(Wrap(error));
    } catch (const std::exception& error) {
        analyticsError = Logging::ClassName(std::current_exception()) + ": " + error.what();
        failure = std::make_exception_ptr(LiveOpsRequestException(
            "Internal operation failed.", LiveOpsRequestException::Kind::Internal, error.what()));
    }
    // The handlers above only store the failure, so success and failure share this one report, and
    // it goes out before the exception reaches the caller.
    TrackRequestCompleted(
        userId, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started),
        analyticsError);
    if (failure) std::rethrow_exception(failure);
    co_return response;
}

void LiveOpsClient::TrackRequestCompleted(const std::string& userId, std::chrono::milliseconds duration,
                                          std::optional<std::string> error) {
    // Without listeners no record is built. The record carries the request path without the host.
    if (!RequestCompleted.HasListeners()) return;
    RequestCompleted.Raise(CompletedRequestInfo{_config.ConfigRequestPath, userId, std::move(error), duration});
}

}  // namespace Kivo::Sdk::Cohorix

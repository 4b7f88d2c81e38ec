#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// The whole exchange, connecting included, must end within this.
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
};

struct HttpResponse {
    int status = 0;
    /// The final answer's headers, after any redirects, as the server sent them.
    HttpHeaders headers;
    std::string body;

    /// The first header of that name, whatever its case.
    std::optional<std::string> Header(std::string_view name) const;
    std::string ContentType() const { return Header("Content-Type").value_or(""); }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Why no answer came. An answer with an error status is not a failure here: it has a response.
enum class HttpFailure { None, Timeout, ConnectionError, InvalidUrl, Cancelled };

struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    /// The transport's own words, when it failed.
    std::string error;
    HttpResponse response;

    /// An answer came and its status is 2xx.
    bool Succeeded() const { return failure == HttpFailure::None && response.IsSuccess(); }
};

#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// The records of the A/B-testing service: the processed answer of the live-ops service as it is cached, the
/// segmentation and configuration the service publishes, and what each request reports. JSON values from the server
/// are kept as compact JSON text, so no header needs the JSON library.
namespace Kivo::Sdk::Cohorix {

/// Compact JSON text of one value.
using JsonText = std::string;
/// Parameters by name, in the order the server sent them.
using Parameters = std::vector<std::pair<std::string, JsonText>>;

/// An analytics event (by name and category, "*" matching any) that calls for a new fetch.
class AnalyticsEventPredicate {
public:
    AnalyticsEventPredicate() = default;
    explicit AnalyticsEventPredicate(std::string eventName, std::string categoryName = "*")
        : _eventName(std::move(eventName)), _categoryName(std::move(categoryName)) {}

    bool Match(std::string_view eventName, std::string_view categoryName) const {
        return (_eventName == "*" || _eventName == eventName) &&
               (_categoryName == "*" || _categoryName == categoryName);
    }
    const std::string& EventName() const { return _eventName; }
    const std::string& CategoryName() const { return _categoryName; }
    bool operator==(const AnalyticsEventPredicate&) const = default;

private:
    std::string _eventName;
    std::string _categoryName;
};

/// The processed answer of the live-ops service; any member may be absent.
struct CohorixResponseData {
    std::optional<std::vector<std::string>> VariantIds;
    std::optional<std::vector<std::string>> SegmentNames;
    std::optional<std::string> SegmentBitArray;
    std::optional<std::vector<AnalyticsEventPredicate>> SegmentationEventPredicates;
    std::optional<std::string> ConfigHash;
    std::optional<Parameters> Config;

    /// One line of JSON with the members in order, absent ones as null.
    std::string ToJson() const;
    /// Throws `Kivo::Sdk::JsonShapeError` for a text that is not such an object.
    static CohorixResponseData FromJson(std::string_view text);
    /// "event" is any category; "category:event"; anything else gives none.
    static std::optional<AnalyticsEventPredicate> ParseEventPredicate(std::string_view text);
};

/// The player's segmentation as the service publishes it.
struct SegmentationInfo {
    std::optional<std::vector<std::string>> VariantIds = std::vector<std::string>{};
    std::optional<std::vector<std::string>> SegmentNames = std::vector<std::string>{};
    std::optional<std::string> SegmentBitArray = std::string{};
    std::optional<std::vector<AnalyticsEventPredicate>> SegmentationEventPredicates =
        std::vector<AnalyticsEventPredicate>{};

    bool operator==(const SegmentationInfo&) const = default;
};

/// The A/B configuration: two are the same when their hashes are.
struct CohorixConfig {
    std::optional<std::string> Hash = std::string{};
    Parameters Parameters;
};

struct DebugOptions {
    bool ForceConfigRefresh = false;
    bool ShowUserAttributesWarnings = false;
};

struct CompletedRequestInfo {
    std::string RequestPath;
    std::string UserId;
    std::optional<std::string> Error;
    std::chrono::milliseconds Duration{0};
};

/// A live-ops request that failed. `NetworkFailure` tells a time-out or lost connection from a server's answer.
class LiveOpsRequestException : public std::runtime_error {
public:
    enum class Kind { Network, Server, Internal };

    LiveOpsRequestException(std::string message, Kind kind, std::string innerMessage, bool timeout = false)
        : std::runtime_error(std::move(message)),
          FailureKind(kind),
          InnerMessage(std::move(innerMessage)),
          HttpRequestTimeout(timeout) {}

    Kind FailureKind;
    std::string InnerMessage;
    bool HttpRequestTimeout;
};

}  // namespace Kivo::Sdk::Cohorix

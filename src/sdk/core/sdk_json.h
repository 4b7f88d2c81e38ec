#pragma once

// Included only by the SDK's .cpp files: the JSON library is slow to compile, so no public header pulls it in.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace Kivo::Sdk {

using Json = nlohmann::ordered_json;

/// A text from outside that the SDK can't use: not JSON, too deep, or not of the shape asked for.
class JsonShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses text from outside: deeper than `MaxJsonDepth` levels, or not JSON at all, is a `JsonShapeError`.
Json ParseJson(std::string_view text);
inline constexpr int MaxJsonDepth = 64;

/// Compact text, with the library's default settings.
inline std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Kivo::Sdk

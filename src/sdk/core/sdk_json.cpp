/*
 * Turns outside text into JSON and reports malformed and too deeply nested input through the same
 * exception type.
 */
#include "sdk/core/sdk_json.h"

namespace Kivo::Sdk {

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // This passes the catch below, because JsonShapeError derives from std::runtime_error
            // and not from Json::exception.
            if (depth > MaxJsonDepth) throw JsonShapeError("the JSON text is nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw JsonShapeError(error.what());
    }
}

}  // namespace Kivo::Sdk

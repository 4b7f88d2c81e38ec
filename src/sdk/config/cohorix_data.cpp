/*
 * Converts the service's records to and from JSON in two shapes: the cached form, with capitalised
 * keys, and the server's form, with snake-case keys. Both readers go through TextsAt, TextAt and
 * ParametersAt, which take a missing key and a null alike as none and throw JsonShapeError for a
 * wrong type. Unknown keys are ignored.
 */
#include "sdk/config/cohorix_data.h"

#include "sdk/config/cohorix_json.h"

namespace Kivo::Sdk::Cohorix {

// None becomes null and an empty list becomes [], so the two remain distinct when the cached text
// is read back.
Json ToJson(const std::optional<std::vector<std::string>>& texts) { return texts ? Json(*texts) : Json(nullptr); }

Json ToJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json ToJson(const Parameters& parameters) {
    Json object = Json::object();
    // Values are already JSON text, so they are parsed before being embedded: the pair speed and 5
    // is written as the number 5, not as quoted text. If a name occurs twice, the later value
    // wins.
    for (const auto& [name, value] : parameters) object[name] = ParseJson(value);
    return object;
}

std::optional<std::vector<std::string>> TextsAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_array()) throw JsonShapeError(std::string("\"") + key + "\" is not an array");
    std::vector<std::string> texts;
    for (const Json& item : *found) {
        // One item of another type rejects the whole list; nothing is skipped or converted.
        if (!item.is_string()) throw JsonShapeError(std::string("\"") + key + "\" holds a value that is not text");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::optional<std::string> TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) throw JsonShapeError(std::string("\"") + key + "\" is not text");
    return found->get<std::string>();
}

std::optional<Parameters> ParametersAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_object()) throw JsonShapeError(std::string("\"") + key + "\" is not an object");
    Parameters parameters;
    // The value is dumped back to JSON text, the inverse of ToJson, so a text value keeps its
    // quotation marks: red is stored as "red", quotes included. An empty object gives an empty
    // list, not none.
    for (const auto& [name, value] : found->items()) parameters.emplace_back(name, DumpJson(value));
    return parameters;
}

std::string CohorixResponseData::ToJson() const {
    Json object = Json::object();
    // The qualification is needed: inside this member, plain ToJson finds the member itself and
    // hides the namespace's overloads.
    object["VariantIds"] = Cohorix::ToJson(VariantIds);
    object["SegmentNames"] = Cohorix::ToJson(SegmentNames);
    object["SegmentBitArray"] = Cohorix::ToJson(SegmentBitArray);
    if (SegmentationEventPredicates) {
        Json predicates = Json::array();
        for (const auto& predicate : *SegmentationEventPredicates)
            predicates.push_back({{"eventName", predicate.EventName()}, {"categoryName", predicate.CategoryName()}});
        object["SegmentationEventPredicates"] = std::move(predicates);
    } else {
        object["SegmentationEventPredicates"] = nullptr;
    }
    object["ConfigHash"] = Cohorix::ToJson(ConfigHash);
    // The overload for parameters takes no optional, so absence is turned into null here.
    object["Config"] = Config ? Cohorix::ToJson(*Config) : Json(nullptr);
    return DumpJson(object);
}

CohorixResponseData CohorixResponseData::FromJson(std::string_view text) {
    const Json object = ParseJson(text);
    if (!object.is_object()) throw JsonShapeError("the cached answer is not a JSON object");
    CohorixResponseData data;
    data.VariantIds = TextsAt(object, "VariantIds");
    data.SegmentNames = TextsAt(object, "SegmentNames");
    data.SegmentBitArray = TextAt(object, "SegmentBitArray");
    if (const auto found = object.find("SegmentationEventPredicates"); found != object.end() && !found->is_null()) {
        if (!found->is_array()) throw JsonShapeError("\"SegmentationEventPredicates\" is not an array");
        // Created before the loop, so that an empty array is read as an empty list and not as
        // none.
        data.SegmentationEventPredicates.emplace();
        for (const Json& item : *found) {
            if (!item.is_object()) throw JsonShapeError("a predicate is not an object");
            data.SegmentationEventPredicates->emplace_back(TextAt(item, "eventName").value_or(""),
                                                           TextAt(item, "categoryName").value_or(""));
        }
    }
    data.ConfigHash = TextAt(object, "ConfigHash");
    data.Config = ParametersAt(object, "Config");
    return data;
}

std::optional<AnalyticsEventPredicate> CohorixResponseData::ParseEventPredicate(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t colon = text.find(':', start);
        // At the last piece colon is npos, and the oversized length makes substr take the rest.
        // For "ui:click" the first round finds the colon at 2, stores "ui" and moves start to 3;
        // the second finds none, stores "click" and ends the loop.
        pieces.emplace_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (pieces.size() == 1) return AnalyticsEventPredicate(pieces[0]);
    // The constructor takes the event first, so the pieces swap: "ui:click" gives event "click" in
    // category "ui". Three pieces, as in "a:b:c", fall through to none.
    if (pieces.size() == 2) return AnalyticsEventPredicate(pieces[1], pieces[0]);
    return std::nullopt;
}

CohorixResponseData FromLiveOpsConfiguration(const Json& configuration) {
    if (!configuration.is_object()) throw JsonShapeError("\"config\" is not an object");
    CohorixResponseData data;
    data.VariantIds = TextsAt(configuration, "variant_ids");
    data.ConfigHash = TextAt(configuration, "config_hash");
    data.Config = ParametersAt(configuration, "conf");
    const auto segmentation = configuration.find("segmentation");
    // Without a segmentation the names, bits and predicates stay none. Once one is present, the
    // predicates are a list even if the server sent no event names.
    if (segmentation == configuration.end() || segmentation->is_null()) return data;
    if (!segmentation->is_object()) throw JsonShapeError("\"segmentation\" is not an object");
    data.SegmentNames = TextsAt(*segmentation, "segment_names");
    data.SegmentBitArray = TextAt(*segmentation, "segment_bit_array");
    data.SegmentationEventPredicates.emplace();
    // A name with more than one colon yields no predicate and is dropped without failing the rest
    // of the answer.
    for (const std::string& name :
         TextsAt(*segmentation, "segmentation_event_names").value_or(std::vector<std::string>{}))
        if (auto predicate = CohorixResponseData::ParseEventPredicate(name))
            data.SegmentationEventPredicates->push_back(*predicate);
    return data;
}

LiveOpsConfigResponse ParseLiveOpsConfigResponse(std::string_view text) {
    const Json object = ParseJson(text);
    if (!object.is_object()) throw JsonShapeError("the answer is not a JSON object");
    LiveOpsConfigResponse response;
    response.Warnings = TextsAt(object, "warnings");
    // A missing or null config leaves Configuration empty, which CohorixClient takes as the sign
    // to keep its last answer. Warnings are read either way.
    if (const auto found = object.find("config"); found != object.end() && !found->is_null())
        response.Configuration = FromLiveOpsConfiguration(*found);
    return response;
}

}  // namespace Kivo::Sdk::Cohorix

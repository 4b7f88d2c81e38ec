/*
 * Parses property paths and merges patch values into the catalog's JSON. JsonMerger::Apply finds
 * or makes the config's entry, parses the operation's value and merges it, either into the whole
 * entry or at a path. For a path, the value is first compared with what is there, then wrapped in
 * nested objects and merged like any other object, so siblings along the path survive.
 */
#include "sdk/config/patching.h"

#include <cctype>

#include "sdk/config/json_merge.h"

namespace Kivo::Sdk::Configuration {

// Splits a path into parts, or gives none when it is malformed: a.b[2]["x.y"] becomes the names a
// and b, the index 2 and the key x.y. An empty text is valid and gives a path without parts.
// `expectName` is true at the start and after a dot, which refuses .a and a..b, and also a name
// that follows a bracket without a dot.
std::optional<PropertyPath> PropertyPath::Parse(std::string_view text) {
    PropertyPath path;
    size_t i = 0;
    bool expectName = true;
    while (i < text.size()) {
        if (text[i] == '[') {
            // The first closing bracket ends the part, so a quoted key may hold dots but no ].
            const size_t close = text.find(']', i);
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view inside = text.substr(i + 1, close - i - 1);
            Part part;
            // The size check matters for a lone quote, which is both front and back and would make
            // size() - 2 wrap around.
            if (inside.size() >= 2 && inside.front() == '"' && inside.back() == '"') {
                part.kind = Part::Kind::Key;
                part.name = inside.substr(1, inside.size() - 2);
            } else {
                // Nine digits give at most 999999999, which fits an unsigned long of 32 bits, so
                // stoul can't go out of range.
                if (inside.empty() || inside.size() > 9) return std::nullopt;
                for (const char c : inside)
                    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
                part.kind = Part::Kind::Index;
                part.index = std::stoul(std::string(inside));
            }
            path.parts.push_back(std::move(part));
            i = close + 1;
            expectName = false;
        } else if (text[i] == '.') {
            if (expectName) return std::nullopt;
            ++i;
            expectName = true;
        } else {
            if (!expectName) return std::nullopt;
            const size_t end = text.find_first_of(".[", i);
            path.parts.push_back({Part::Kind::Name, std::string(text.substr(i, end - i)), 0});
            i = end == std::string_view::npos ? text.size() : end;
            expectName = false;
        }
    }
    // Refuses a trailing dot, as in a.b. with nothing after it.
    if (expectName && !path.parts.empty()) return std::nullopt;
    return path;
}

// Writes the form that Parse reads; a name gets a dot unless it comes first, so [0].a keeps its
// shape.
std::string PropertyPath::Text() const {
    std::string text;
    for (const Part& part : parts) {
        if (part.kind == Part::Kind::Name)
            text += (text.empty() ? "" : ".") + part.name;
        else if (part.kind == Part::Kind::Index)
            text += "[" + std::to_string(part.index) + "]";
        else
            text += "[\"" + part.name + "\"]";
    }
    return text;
}

// The prefix is strict: a is one of a.b but not of a itself, and a path without parts is one of
// any path that has some.
bool PropertyPath::IsPrefixOf(const PropertyPath& other) const {
    if (parts.size() >= other.parts.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i)
        if (!(parts[i] == other.parts[i])) return false;
    return true;
}

namespace JsonMerger {

bool Merge(Json& target, const Json& content) {
    if (target == content) return false;
    if (!target.is_object() || !content.is_object()) {
        target = content;
        return true;
    }
    // Merging {"a":{"y":2},"b":[3]} into {"a":{"x":1},"b":[1,2]} gives
    // {"a":{"x":1,"y":2},"b":[3]}. A null in the content is stored as null and does not delete the
    // property.
    for (const auto& [key, value] : content.items()) {
        auto found = target.find(key);
        if (found == target.end())
            target[key] = value;
        else if (found->is_object() && value.is_object())
            Merge(*found, value);
        else
            *found = value;
    }
    return true;
}

// Gives a pointer into `container`, valid until that JSON is changed, or null when a step is
// missing, past the end of an array or of the wrong kind. Names and keys are looked up alike, and
// a path without parts gives the container itself.
const Json* GetTokenAtPath(const PropertyPath& path, const Json* container) {
    for (const auto& part : path.parts) {
        if (!container) return nullptr;
        if (container->is_object() && part.kind != PropertyPath::Part::Kind::Index) {
            const auto found = container->find(part.name);
            container = found == container->end() ? nullptr : &*found;
        } else if (container->is_array() && part.kind == PropertyPath::Part::Kind::Index) {
            container = part.index < container->size() ? &(*container)[part.index] : nullptr;
        } else {
            return nullptr;
        }
    }
    return container;
}

Json CreateWithProperty(const PropertyPath& path, Json value) {
    for (const auto& part : path.parts)
        if (part.kind == PropertyPath::Part::Kind::Index)
            throw std::invalid_argument("Path contains index which is not supported.");
    // Wraps from the innermost part outwards: for a.b and 5, first {"b":5}, then {"a":{"b":5}}.
    // Without parts the value comes back unwrapped.
    for (auto part = path.parts.rbegin(); part != path.parts.rend(); ++part) {
        Json wrapped = Json::object();
        wrapped[part->name] = std::move(value);
        value = std::move(wrapped);
    }
    return value;
}

bool Merge(Json& target, const Json& content, const PropertyPath& path) {
    // Comparing first lets an index path through when nothing would change: with {"a":[1,2]},
    // setting a[1] to 2 returns false, while setting it to 3 throws in CreateWithProperty.
    if (const Json* current = GetTokenAtPath(path, &target); current && *current == content) return false;
    const Json built = CreateWithProperty(path, content);
    // Reached with a non-object only when the path has no parts and the content is not an object
    // itself.
    if (!built.is_object())
        throw std::logic_error("The property path does not point to a JSON object and can't be merged.");
    return Merge(target, built);
}

bool Apply(Json& catalog, const MergePatchOperation& operation) {
    if (!catalog.contains(operation.TargetConfigId)) catalog[operation.TargetConfigId] = Json::object();
    Json& config = catalog[operation.TargetConfigId];
    if (!config.is_object()) throw std::logic_error("The config's catalog entry is not a JSON object.");
    const Json value = ParseJson(operation.NewValue);
    if (operation.Path.parts.empty()) {
        // A plain value would replace the whole entry, and later operations on this config would
        // then fail the object check above.
        if (!value.is_object()) throw std::logic_error("Only a JSON object can be merged into a whole config.");
        return Merge(config, value);
    }
    try {
        return Merge(config, value, operation.Path);
    } catch (const std::exception& error) {
        // The merge errors don't say which patch they came from, so the config id and path are
        // added here.
        throw std::logic_error("Failed to apply merge operation.\nConfigId: '" + operation.TargetConfigId +
                               "'\nPath: '" + operation.Path.Text() + "'\n" + error.what());
    }
}

}  // namespace JsonMerger
}  // namespace Kivo::Sdk::Configuration

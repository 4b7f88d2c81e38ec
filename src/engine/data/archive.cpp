/*
 * Keeps the two-way table between class names and types that polymorphic fields rely on, and
 * serializes floats and the glm types. Writing asks NameOf for an object's name; reading passes
 * that name to Create, so a class has to be registered before either. Vectors and quaternions
 * become objects with one key for each component.
 */
#include "engine/data/archive.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeindex>
#include <unordered_map>

namespace Types {
namespace {

struct Registry {
    std::unordered_map<std::string, Factory> byName;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

void Register(std::string name, const std::type_info& type, Factory factory) {
    Registry& registry = Get();
    // Copied here first, because the next line moves the name away.
    registry.names[type] = name;
    registry.byName[std::move(name)] = factory;
}

const std::string& NameOf(const std::type_info& type) {
    const auto& names = Get().names;
    const auto found = names.find(type);
    if (found == names.end()) throw DataError(Readable(type) + " is not a registered type");
    return found->second;
}

std::unique_ptr<Serializable> Create(std::string_view name) {
    const auto& byName = Get().byName;
    const auto found = byName.find(std::string(name));
    if (found == byName.end()) throw DataError("\"" + std::string(name) + "\" is not a registered type");
    return found->second();
}

bool IsRegistered(std::string_view name) { return Get().byName.contains(std::string(name)); }

std::string Readable(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free. If it fails, the raw type
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace Types

void Serialize(Archive& archive, float& value) {
    // Goes through a double both ways. On reading, 1e300 ends as about 3.4e38, while NaN stays
    // NaN.
    double wide = value;
    archive.Leaf(wide);
    // A number beyond a float's range reads as the float's own end rather than as infinity.
    constexpr double most = std::numeric_limits<float>::max();
    if (archive.IsReading()) value = static_cast<float>(std::isnan(wide) ? wide : std::clamp(wide, -most, most));
}

namespace {

template <class Vector, size_t N>
void Components(Archive& archive, Vector& value, const char* const (&names)[N]) {
    archive.BeginObject();
    // A missing key keeps its component: reading only x = 3 into (1, 2) gives (3, 2).
    for (size_t i = 0; i < N; ++i) archive(names[i], value[static_cast<int>(i)]);
    archive.EndObject();
}

}  // namespace

void Serialize(Archive& archive, glm::vec2& value) { Components(archive, value, {"x", "y"}); }
void Serialize(Archive& archive, glm::vec3& value) { Components(archive, value, {"x", "y", "z"}); }
void Serialize(Archive& archive, glm::vec4& value) { Components(archive, value, {"x", "y", "z", "w"}); }
void Serialize(Archive& archive, glm::ivec2& value) { Components(archive, value, {"x", "y"}); }

// Uses the members by name rather than by index, since the index order of a quaternion depends on
// how GLM is configured.
void Serialize(Archive& archive, glm::quat& value) {
    archive.BeginObject();
    archive("x", value.x);
    archive("y", value.y);
    archive("z", value.z);
    archive("w", value.w);
    archive.EndObject();
}

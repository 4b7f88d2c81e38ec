#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "core/saves/class_registry.h"
#include "engine/data/archive.h"
#include "platform/log.h"

namespace Tools::Serialization::SerializableType {

/// A saved reference to a class that is T or derives from T, by the class's stable full name (`ClassRegistry`):
/// {"assemblyQualifiedName":"<chosen class>","tAssemblyQualifiedName":"<T>"}. After reading, `Type` is the class
/// that name resolves to, or absent (with an error) when no class has it; users treat absent as naming no class.
template <class T>
class SerializedType {
public:
    std::string assemblyQualifiedName;
    /// T's own name, written for whoever reads the file; never read back.
    std::string tAssemblyQualifiedName;

    SerializedType() = default;

    /// A class outside T's descendants is logged as a mismatch and kept all the same.
    explicit SerializedType(std::type_index type)
        : assemblyQualifiedName(ClassRegistry::FullName(type)), tAssemblyQualifiedName(BaseName()), _type(type) {
        if (!ClassRegistry::IsA(type, typeid(T)))
            Log::Error("SerializedType<{}>: {} doesn't match {}", BaseName(), assemblyQualifiedName, BaseName());
    }

    template <class U>
    static SerializedType Of() {
        return SerializedType(typeid(U));
    }

    const std::optional<std::type_index>& Type() const { return _type; }
    void SetType(std::type_index type) { *this = SerializedType(type); }

    /// Resolves the saved name again; false when no class has it.
    bool TryGetType(std::optional<std::type_index>& type) {
        if (assemblyQualifiedName.empty()) assemblyQualifiedName = BaseName();
        const ClassRegistry::Entry* entry = ClassRegistry::Find(assemblyQualifiedName);
        type = entry ? std::optional(entry->type) : std::nullopt;
        return type.has_value();
    }

    void Fields(Archive& archive) {
        FillEmptyNames();
        archive("assemblyQualifiedName", assemblyQualifiedName);
        archive("tAssemblyQualifiedName", tAssemblyQualifiedName);
        if (archive.IsReading()) AfterReading();
    }

    bool operator==(const SerializedType& other) const { return assemblyQualifiedName == other.assemblyQualifiedName; }

private:
    static std::string BaseName() { return ClassRegistry::FullName(typeid(T)); }

    void FillEmptyNames() {
        if (assemblyQualifiedName.empty()) assemblyQualifiedName = BaseName();
        if (tAssemblyQualifiedName.empty()) tAssemblyQualifiedName = BaseName();
    }

    void AfterReading() {
        FillEmptyNames();
        if (!TryGetType(_type)) Log::Error("SerializedType: Unable to find Type: {}", assemblyQualifiedName);
    }

    std::optional<std::type_index> _type;
};

}  // namespace Tools::Serialization::SerializableType

template <class T>
struct std::hash<Tools::Serialization::SerializableType::SerializedType<T>> {
    size_t operator()(const Tools::Serialization::SerializableType::SerializedType<T>& type) const {
        return std::hash<std::string>{}(type.assemblyQualifiedName);
    }
};

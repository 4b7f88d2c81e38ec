#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Archive;

/// A fault in a data file: which file, which field, what was found and what is allowed.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of the classes that are read and written polymorphically: a field holding a `std::unique_ptr` to one
/// carries its registered name as "type" (see `Types`).
class Serializable {
public:
    virtual ~Serializable() = default;
    virtual void Fields(Archive& archive) = 0;
};

/// Reads or writes a class's fields, for saves and authored files alike. A class lists its fields once:
///
///     void Fields(Archive& archive) { archive("power", power); archive("cards", cards); }
///
/// Keys keep declaration order; a key missing on reading keeps the field's default; 64-bit integers are exact.
/// A value of the wrong type is a `DataError` that names the file and the field's path.
class Archive {
public:
    virtual ~Archive() = default;

    bool IsReading() const { return _reading; }
    bool IsWriting() const { return !_reading; }

    template <class T>
    void operator()(std::string_view key, T& value);
    template <class T>
    void operator()(std::string_view key, const T& value);  // writing only: a computed value

    /// Whether the object being read has this key.
    virtual bool Has(std::string_view key) = 0;

    // The steps the serializers below are made of.
    virtual bool BeginField(std::string_view key) = 0;
    virtual void EndField() = 0;
    virtual size_t BeginArray(size_t writeSize) = 0;
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndArray() = 0;
    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    /// The keys of the object being read, in file order.
    virtual std::vector<std::string> Keys() = 0;
    virtual bool IsNull() = 0;
    virtual void WriteNull() = 0;
    virtual void Leaf(bool& value) = 0;
    virtual void Leaf(int64_t& value) = 0;
    virtual void Leaf(uint64_t& value) = 0;
    virtual void Leaf(double& value) = 0;
    virtual void Leaf(std::string& value) = 0;

    /// Throws a `DataError` about the value at the current place.
    [[noreturn]] virtual void Fail(std::string_view problem) = 0;

protected:
    explicit Archive(bool reading) : _reading(reading) {}

private:
    bool _reading;
};

/// Registered names of polymorphic classes, so data can say which class it holds. Registration is a plain call made
/// at start-up (never a static initialiser).
namespace Types {

using Factory = std::unique_ptr<Serializable> (*)();

void Register(std::string name, const std::type_info& type, Factory factory);
template <class T>
void Register(std::string name) {
    Register(std::move(name), typeid(T), [] { return std::unique_ptr<Serializable>(std::make_unique<T>()); });
}
/// The name a class was registered under; throws for an unregistered class.
const std::string& NameOf(const std::type_info& type);
std::unique_ptr<Serializable> Create(std::string_view name);
bool IsRegistered(std::string_view name);
/// A readable C++ name of a type, for messages.
std::string Readable(const std::type_info& type);

}  // namespace Types

template <class T>
concept HasFields = requires(T& value, Archive& archive) { value.Fields(archive); };

inline void Serialize(Archive& archive, bool& value) { archive.Leaf(value); }
inline void Serialize(Archive& archive, std::string& value) { archive.Leaf(value); }
inline void Serialize(Archive& archive, double& value) { archive.Leaf(value); }
void Serialize(Archive& archive, float& value);

template <std::integral T>
    requires(!std::same_as<T, bool>)
void Serialize(Archive& archive, T& value) {
    if constexpr (std::is_signed_v<T>) {
        int64_t wide = value;
        archive.Leaf(wide);
        if (archive.IsReading()) {
            if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max())
                archive.Fail("the number " + std::to_string(wide) + " is out of range");
            value = static_cast<T>(wide);
        }
    } else {
        uint64_t wide = value;
        archive.Leaf(wide);
        if (archive.IsReading()) {
            if (wide > std::numeric_limits<T>::max())
                archive.Fail("the number " + std::to_string(wide) + " is out of range");
            value = static_cast<T>(wide);
        }
    }
}

template <class T>
    requires std::is_enum_v<T>
void Serialize(Archive& archive, T& value) {
    auto raw = static_cast<std::underlying_type_t<T>>(value);
    Serialize(archive, raw);
    value = static_cast<T>(raw);
}

template <HasFields T>
void Serialize(Archive& archive, T& value) {
    archive.BeginObject();
    value.Fields(archive);
    archive.EndObject();
}

template <class T>
void Serialize(Archive& archive, std::vector<T>& values) {
    const size_t count = archive.BeginArray(values.size());
    if (archive.IsReading()) values.resize(count);
    for (size_t i = 0; i < count; ++i) {
        archive.BeginElement(i);
        Serialize(archive, values[i]);
        archive.EndElement();
    }
    archive.EndArray();
}

template <class T>
void Serialize(Archive& archive, std::optional<T>& value) {
    if (archive.IsReading()) {
        if (archive.IsNull()) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        Serialize(archive, *value);
    } else if (value) {
        Serialize(archive, *value);
    } else {
        archive.WriteNull();
    }
}

/// A map written as a JSON object; keys are text.
template <class T>
void Serialize(Archive& archive, std::map<std::string, T>& values) {
    archive.BeginObject();
    if (archive.IsReading()) {
        values.clear();
        for (const std::string& key : archive.Keys()) archive(key, values[key]);
    } else {
        for (auto& [key, value] : values) archive(key, value);
    }
    archive.EndObject();
}

/// A polymorphic field: the object's registered name under "type", then its fields.
template <class T>
    requires std::derived_from<T, Serializable>
void Serialize(Archive& archive, std::unique_ptr<T>& value) {
    if (archive.IsWriting()) {
        if (!value) return archive.WriteNull();
        archive.BeginObject();
        archive("type", Types::NameOf(typeid(*value)));
        value->Fields(archive);
        archive.EndObject();
        return;
    }
    if (archive.IsNull()) return value.reset();
    archive.BeginObject();
    std::string type;
    archive("type", type);
    if (type.empty()) archive.Fail("\"type\" is missing; it names the class of " + Types::Readable(typeid(T)));
    if (!Types::IsRegistered(type)) archive.Fail("\"" + type + "\" is not a known type");
    std::unique_ptr<Serializable> made = Types::Create(type);
    T* typed = dynamic_cast<T*>(made.get());
    if (!typed) archive.Fail("\"" + type + "\" is not a kind of " + Types::Readable(typeid(T)));
    made.release();
    value.reset(typed);
    value->Fields(archive);
    archive.EndObject();
}

void Serialize(Archive& archive, glm::vec2& value);
void Serialize(Archive& archive, glm::vec3& value);
void Serialize(Archive& archive, glm::vec4& value);
void Serialize(Archive& archive, glm::ivec2& value);
void Serialize(Archive& archive, glm::quat& value);

template <class T>
void Archive::operator()(std::string_view key, T& value) {
    if (!BeginField(key)) return;
    Serialize(*this, value);
    EndField();
}

template <class T>
void Archive::operator()(std::string_view key, const T& value) {
    if (IsReading()) return;
    T copy = value;
    (*this)(key, copy);
}

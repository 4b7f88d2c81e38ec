#pragma once

#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/property_id.h"

class Texture;

/// A set of shader property values keyed by interned id: what a material holds, and what a renderer lays over its
/// material for one draw without copying it. Setting a property again replaces its value, and may change its kind.
/// Colours are vectors (r, g, b, a); a bool is written as the float 1 or 0. Textures are shared, so a block keeps
/// what it points at alive.
class PropertyBlock {
public:
    using Value = std::variant<float, glm::vec4, std::shared_ptr<const Texture>>;

    void SetFloat(int id, float value) { Put(id, value); }
    void SetVector(int id, glm::vec4 value) { Put(id, value); }
    void SetColor(int id, glm::vec4 value) { Put(id, value); }
    void SetTexture(int id, std::shared_ptr<const Texture> value) { Put(id, std::move(value)); }

    void SetFloat(std::string_view name, float value) { SetFloat(ShaderProperty::Id(name), value); }
    void SetVector(std::string_view name, glm::vec4 value) { SetVector(ShaderProperty::Id(name), value); }
    void SetColor(std::string_view name, glm::vec4 value) { SetColor(ShaderProperty::Id(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value) {
        SetTexture(ShaderProperty::Id(name), std::move(value));
    }

    /// The value stored under the id, or nothing.
    const Value* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }

    /// The float, vector or texture under the id; nothing when absent or of another kind.
    std::optional<float> GetFloat(int id) const;
    std::optional<glm::vec4> GetVector(int id) const;
    const Texture* GetTexture(int id) const;

    /// Copies every value of `other` over this block's.
    void Merge(const PropertyBlock& other);

    void Clear() { _values.clear(); }
    bool IsEmpty() const { return _values.empty(); }
    std::size_t Count() const { return _values.size(); }

    /// Calls `visit` with each texture the block holds.
    template <class Visit>
    void ForEachTexture(Visit&& visit) const {
        for (const auto& [id, value] : _values)
            if (const auto* texture = std::get_if<std::shared_ptr<const Texture>>(&value); texture && *texture)
                visit(**texture);
    }

    /// The same values set in the same order; textures are the same when they are one texture.
    bool operator==(const PropertyBlock&) const = default;

private:
    void Put(int id, Value value);

    std::vector<std::pair<int, Value>> _values;  // few entries: a flat list beats a map
};

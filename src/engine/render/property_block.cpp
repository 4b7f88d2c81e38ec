/*
 * Keeps a flat list of id and value pairs in the order the ids were first set. Lookups scan it
 * through Find and then test which kind the variant holds; writes end in Put, which allows one
 * entry per id.
 */
#include "engine/render/property_block.h"

#include <algorithm>

const PropertyBlock::Value* PropertyBlock::Find(int id) const {
    const auto found = std::ranges::find(_values, id, &std::pair<int, Value>::first);
    return found == _values.end() ? nullptr : &found->second;
}

std::optional<float> PropertyBlock::GetFloat(int id) const {
    const auto* value = Find(id);
    if (const auto* number = value ? std::get_if<float>(value) : nullptr) return *number;
    return std::nullopt;
}

std::optional<glm::vec4> PropertyBlock::GetVector(int id) const {
    const auto* value = Find(id);
    if (const auto* vector = value ? std::get_if<glm::vec4>(value) : nullptr) return *vector;
    return std::nullopt;
}

// Null covers three cases: no entry, another kind, or a stored null pointer.
const Texture* PropertyBlock::GetTexture(int id) const {
    const auto* value = Find(id);
    const auto* texture = value ? std::get_if<std::shared_ptr<const Texture>>(value) : nullptr;
    return texture ? texture->get() : nullptr;
}

void PropertyBlock::Merge(const PropertyBlock& other) {
    for (const auto& [id, value] : other._values) Put(id, value);
}

void PropertyBlock::Put(int id, Value value) {
    const auto found = std::ranges::find(_values, id, &std::pair<int, Value>::first);
    // Replacing in place keeps the entry's position, which operator== compares too.
    if (found != _values.end())
        found->second = std::move(value);
    else
        _values.emplace_back(id, std::move(value));
}

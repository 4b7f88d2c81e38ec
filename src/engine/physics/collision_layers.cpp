/*
 * Maps layer names to indexes and holds who collides with whom as bits: bit j of row i is set when
 * layers i and j touch. Names and rows share the index, and no layer is removed, so an index stays
 * good. Changes raise the version, by which others notice them.
 */
#include "engine/physics/collision_layers.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Physics {

CollisionLayers::CollisionLayers() { Add("Default"); }

int CollisionLayers::Add(std::string_view name) {
    if (Has(name)) return IndexOf(name);
    if (_names.size() == MaxLayers) throw std::length_error(fmt::format("No room for a collision layer '{}'", name));
    const int index = static_cast<int>(_names.size());
    _names.emplace_back(name);
    _matrix.push_back(AllLayers);
    // The new layer's bit goes into the older rows too, so both directions agree: index 2 sets the
    // bit worth 4.
    for (auto& row : _matrix) row |= LayerMask{1} << index;
    ++_version;
    return index;
}

int CollisionLayers::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) throw std::out_of_range(fmt::format("Unknown collision layer '{}'", name));
    return static_cast<int>(found - _names.begin());
}

bool CollisionLayers::Has(std::string_view name) const { return std::ranges::find(_names, name) != _names.end(); }

// The cast turns a negative index into a huge one, so it throws as well.
const std::string& CollisionLayers::Name(int index) const { return _names.at(static_cast<size_t>(index)); }

void CollisionLayers::SetCollides(std::string_view a, std::string_view b, bool collides) {
    const int first = IndexOf(a);
    const int second = IndexOf(b);
    auto set = [&](int row, int column) {
        const LayerMask bit = LayerMask{1} << column;
        _matrix[static_cast<size_t>(row)] =
            collides ? _matrix[static_cast<size_t>(row)] | bit : _matrix[static_cast<size_t>(row)] & ~bit;
    };
    set(first, second);
    set(second, first);
    ++_version;
}

bool CollisionLayers::Collides(std::string_view a, std::string_view b) const {
    return (CollidesWith(IndexOf(a)) >> IndexOf(b)) & 1;
}

LayerMask CollisionLayers::CollidesWith(int index) const { return _matrix.at(static_cast<size_t>(index)); }

LayerMask CollisionLayers::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    // Indexes 0 and 2 give 1 + 4 = 5; an empty list gives 0, which selects no layer.
    for (const auto name : names) mask |= LayerMask{1} << IndexOf(name);
    return mask;
}

}  // namespace Physics

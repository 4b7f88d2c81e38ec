#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Named collision layers and which of them collide. Up to 32 layers; "Default" exists from the start, and a new
/// layer collides with every layer until told otherwise. Naming a layer that was never added throws.
namespace Physics {

using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

class CollisionLayers {
public:
    static constexpr int MaxLayers = 32;

    CollisionLayers();

    /// Adds a layer, or finds it if it exists, and returns its index.
    int Add(std::string_view name);
    int IndexOf(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::string& Name(int index) const;

    /// Symmetric: whether bodies on `a` and `b` touch.
    void SetCollides(std::string_view a, std::string_view b, bool collides);
    bool Collides(std::string_view a, std::string_view b) const;
    LayerMask CollidesWith(int index) const;

    /// The mask that selects these layers, for ray casts.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;

    /// Grows whenever the matrix changes, so a world knows to refilter its bodies.
    std::uint64_t Version() const { return _version; }

private:
    std::vector<std::string> _names;
    std::vector<LayerMask> _matrix;
    std::uint64_t _version = 0;
};

}  // namespace Physics

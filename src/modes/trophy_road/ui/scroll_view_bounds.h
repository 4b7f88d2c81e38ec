#pragma once

#include <glm/glm.hpp>

class Object;

namespace TrophyRoad::UI::ScrollBounds {

/// A rectangle's extent in the world, from its four corners.
struct Box {
    glm::vec2 min{0}, max{0};
};

/// The object's world rectangle grown by `padding` on every side.
Box Of(const Object& object, float padding);
/// Whether the two overlap on both axes; touching edges do not.
inline bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace TrophyRoad::UI::ScrollBounds

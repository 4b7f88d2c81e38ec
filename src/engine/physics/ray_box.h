#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

/// The pointer's picking test: a ray against an oriented box, with no physics world involved. A box may have a zero
/// size on any axis, so a flat quad (a card face, a world-space panel) is picked like a solid.
namespace Physics {

struct Ray {
    glm::vec3 origin{};
    glm::vec3 direction{0, 0, 1};  ///< Need not be normalised; distances are measured along its unit length.
};

struct OrientedBox {
    glm::vec3 centre{};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 halfExtents{0.5f};
};

struct RayBoxHit {
    float distance = 0;  ///< From the ray's origin; 0 when the origin lies inside the box.
    glm::vec3 point{};
    glm::vec3 normal{};  ///< The face's outward normal in world space; the reversed ray inside the box.
};

/// The nearest hit of `ray` on `box` no farther than `maxDistance`, or none. A zero direction hits nothing.
std::optional<RayBoxHit> RayBox(const Ray& ray, const OrientedBox& box, float maxDistance = INFINITY);

}  // namespace Physics

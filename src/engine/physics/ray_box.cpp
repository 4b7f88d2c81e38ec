/*
 * Intersects a ray with a rotated box by the slab method: each axis narrows the stretch of ray
 * inside the box, and the ray misses once that stretch is empty. Distances run along the
 * normalised direction.
 */
#include "engine/physics/ray_box.h"

#include <cmath>
#include <limits>

namespace Physics {

std::optional<RayBoxHit> RayBox(const Ray& ray, const OrientedBox& box, float maxDistance) {
    const float length = glm::length(ray.direction);
    if (!(length > 0)) return std::nullopt;

    // Work in the box's own frame, where it is axis-aligned: the slab method then needs no rotation per axis.
    const glm::quat toLocal = glm::inverse(glm::normalize(box.rotation));
    const glm::vec3 origin = toLocal * (ray.origin - box.centre);
    const glm::vec3 direction = toLocal * (ray.direction / length);

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(box.halfExtents[axis]);
        // Dividing by this zero could give 0 / 0, a NaN that upsets the comparisons below.
        if (direction[axis] == 0) {
            // Parallel to this slab: inside it for the whole ray, or never.
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        float near = (-half - origin[axis]) / direction[axis];
        float far = (half - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        // The last slab entered is the face that is hit. From z = -5 along +z at half extents of
        // 1, z gives near 4 and far 6, so the hit is at 4.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // The whole box lies behind the origin.
    if (leave < 0) return std::nullopt;

    RayBoxHit hit;
    if (enter <= 0 || enterAxis < 0) {
        hit.distance = 0;
        hit.normal = -ray.direction / length;
    } else {
        hit.distance = enter;
        glm::vec3 localNormal{};
        // The face entered looks against the ray.
        localNormal[enterAxis] = direction[enterAxis] > 0 ? -1.f : 1.f;
        hit.normal = glm::normalize(box.rotation) * localNormal;
    }
    if (hit.distance > maxDistance) return std::nullopt;
    hit.point = ray.origin + ray.direction / length * hit.distance;
    return hit;
}

}  // namespace Physics

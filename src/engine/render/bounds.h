#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <span>

/// An axis-aligned box; an empty one has min above max and grows from nothing.
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool IsEmpty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }

    void Grow(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box around this one after a transform.
    Bounds Transformed(const glm::mat4& matrix) const {
        Bounds result;
        if (IsEmpty()) return result;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
            result.Grow(glm::vec3(matrix * glm::vec4(point, 1.f)));
        }
        return result;
    }

    static Bounds Around(std::span<const glm::vec3> points) {
        Bounds bounds;
        for (const auto& point : points) bounds.Grow(point);
        return bounds;
    }
};

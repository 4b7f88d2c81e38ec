#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/collider_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Camera;

/// Fences the play field with four invisible walls where the camera's view meets the ground (y = 0), each inset by
/// `offset` (in hundredths of a unit), and clamps dragged objects inside them. The walls are built once, from the
/// camera's pose as it wakes; they do not follow later moves, so the camera must stand at the field's pose and look
/// down on it. `instance` is the last one woken.
class BoundColliders : public Component {
public:
    /// A plane: unit normal and distance; a point's signed distance is n . p + d, negative behind it.
    struct Plane {
        glm::vec3 normal{0, 1, 0};
        float distance = 0;
        float SignedDistance(glm::vec3 point) const { return glm::dot(normal, point) + distance; }
        static Plane Through(glm::vec3 normal, glm::vec3 point) { return {normal, -glm::dot(normal, point)}; }
    };
    struct Insets {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    static inline BoundColliders* instance = nullptr;

    PhysicsMaterial physicMaterial{};
    Ref<Camera> cam;
    float maxHeight = 20;
    float wallDepth = 5;
    Insets offset;
    float wallHeight = 100;
    float extraWidth = 10;
    int wallLayer = 0;
    std::vector<Plane> planes;
    std::vector<Plane> outsidePlanes;

    ~BoundColliders() override {
        if (instance == this) instance = nullptr;
    }

    /// Moved back onto each wall's inner face that it lies behind.
    glm::vec3 ClampPosition(glm::vec3 position) const;
    /// More than a unit beyond a wall, below y = -5 or above `maxHeight`.
    bool IsOutside(glm::vec3 position) const;
    static glm::vec3 GetPointAtHeight(glm::vec3 origin, glm::vec3 direction, float height);
    /// The ground perpendicular (-z, 0, x) of a direction, normalised over x and z.
    static glm::vec3 GetPerpendicular(glm::vec3 direction);

protected:
    void Awake() override;

private:
    void Wall(glm::vec3 a, glm::vec3 b, float inset);
};

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <variant>
#include <vector>

/// What a rigid body is made of: its collider shape, its surface and how it moves. Plain values, copied freely.
namespace Physics {

/// A box of the given full size, centred on the body. A zero size on one axis makes a flat plate.
struct Box {
    glm::vec3 size{1};
};

struct Sphere {
    float radius = 0.5f;
};

/// Upright along the body's y axis; `height` includes both round ends.
struct Capsule {
    float radius = 0.5f;
    float height = 2;
};

/// The convex hull of these points, in the body's frame.
struct Convex {
    std::vector<glm::vec3> points;
};

using Shape = std::variant<Box, Sphere, Capsule, Convex>;

/// A friction material. Two touching surfaces use the product of their frictions and the larger bounciness.
struct Material {
    float friction = 0.6f;
    float bounciness = 0;  ///< 0 stops dead, 1 bounces back at full speed.
};

enum class BodyType {
    Static,     ///< Never moves.
    Kinematic,  ///< Moved only by setting its pose; pushes dynamic bodies and is not pushed back.
    Dynamic,    ///< Moved by gravity, forces and contacts.
};

/// How a force-like vector is applied.
enum class ForceMode {
    Force,           ///< Newtons, spread over the next step: call it every step for a continuous push.
    Acceleration,    ///< Like Force, but regardless of mass.
    Impulse,         ///< A kick, at once.
    VelocityChange,  ///< A kick regardless of mass, at once.
};

struct BodySettings {
    Shape shape = Box{};
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    Material material;
    std::string layer = "Default";
    bool isTrigger = false;  ///< Reports overlaps and stops nothing.
    glm::vec3 position{};
    glm::quat rotation{1, 0, 0, 0};
    float linearDamping = 0;
    float angularDamping = 0.05f;
};

}  // namespace Physics

/*
 * Builds the Bullet collision shape for each kind of collider. MakeShape picks the Make overload
 * by the variant's type, so a new kind without an overload does not compile.
 */
#include <stdexcept>

#include "engine/physics/bullet_native.h"

namespace Physics {
namespace {

// Bullet keeps a collision margin inside a box. The default of 0.04 is more than half a card's thickness, so the
// margin shrinks with the thinnest side.
constexpr float DefaultMargin = 0.04f;
constexpr float ThinnestHalf = 0.001f;

std::unique_ptr<btCollisionShape> Make(const Box& box) {
    // A flat side gets a little thickness: size 0 becomes a half extent of 0.001.
    const glm::vec3 half = glm::max(glm::abs(box.size) * 0.5f, glm::vec3(ThinnestHalf));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // Half extents of 3.15, 4.4 and 0.01 give a margin of 0.005.
    shape->setMargin(std::min(DefaultMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

std::unique_ptr<btCollisionShape> Make(const Sphere& sphere) {
    if (!(sphere.radius > 0)) throw std::invalid_argument("A sphere collider needs a positive radius");
    return std::make_unique<btSphereShape>(sphere.radius);
}

std::unique_ptr<btCollisionShape> Make(const Capsule& capsule) {
    if (!(capsule.radius > 0)) throw std::invalid_argument("A capsule collider needs a positive radius");
    // Bullet wants the height between the cap centres: radius 0.5 and height 2 give 1, and a
    // height below the diameter gives 0, a sphere.
    return std::make_unique<btCapsuleShape>(capsule.radius, std::max(0.f, capsule.height - 2 * capsule.radius));
}

std::unique_ptr<btCollisionShape> Make(const Convex& convex) {
    if (convex.points.size() < 4) throw std::invalid_argument("A convex collider needs at least four points");
    auto shape = std::make_unique<btConvexHullShape>();
    // False puts off the bounds update, done once after the loop.
    for (const auto& point : convex.points) shape->addPoint(ToBullet(point), false);
    shape->recalcLocalAabb();
    shape->setMargin(0.005f);
    return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    return std::visit([](const auto& collider) { return Make(collider); }, shape);
}

}  // namespace Physics

/*
 * Turns the state of a card into forces and velocities for its rigid body, and checks a table's
 * layout against its walls. Topple adds a force, Straighten and FollowPointer overwrite part or
 * all of a velocity, and KeepInside moves the card outright. Nothing is remembered between calls,
 * so the motions that steer a card have to be called again on each physics step. Null bounds mean
 * no walls: nothing is clamped or put back, and the checks pass.
 */
#include "minigames/physical/common/physical_card_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/bound_colliders.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "platform/log.h"

namespace PhysicalCardMotion {

namespace {

constexpr glm::vec3 WorldUp{0, 1, 0};
constexpr glm::vec3 WorldForward{0, 0, 1};

glm::vec3 LevelDirection(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 level{to.x - from.x, 0, to.z - from.z};
    const float length = glm::length(level);
    // Points directly above one another give a zero vector instead of a division by zero.
    return length <= 1e-5f ? glm::vec3(0) : level / length;
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos returns NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    // The sign follows the right-hand rule about `axis`: from +x to +z about +y gives -90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace

int DraggedLayer() { return Physics::Layers().Add(DraggedLayerName); }

float AngleFromUp(glm::vec3 forward) {
    const float lengths = glm::length(forward);
    if (lengths < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(forward, WorldUp) / lengths, -1.f, 1.f)));
}

bool IsFacingFront(const Transform& card) { return glm::dot(card.Forward(), WorldUp) < 0; }

void Topple(RigidBody& body, float maxAngle, float force, glm::vec3 towards) {
    const Transform& card = body.GetTransform();
    // With a `maxAngle` of 20, only cards whose forward axis is between 70 and 110 degrees from up
    // are pushed; both limits are excluded.
    if (std::abs(AngleFromUp(card.Forward()) - 90) >= maxAngle) return;
    const glm::vec3 position = card.Position();
    // Applied well above the card's position, the force has a lever arm and tips the card; at its
    // centre of mass it would only slide it. If `towards` is straight above or below, the force is
    // zero.
    body.AddForceAtPosition(LevelDirection(position, towards) * force, position + WorldUp * 3.f);
}

void Straighten(RigidBody& body, float torqueSpeed, float maxSpin) {
    const Transform& card = body.GetTransform();
    const glm::vec3 normal = card.Forward();
    float offBy = SignedAngle(card.Up(), WorldForward, WorldUp);
    // The angle was measured about world up, but the spin is applied about the face normal. On a
    // card facing front that normal points down, so the sign has to flip.
    if (IsFacingFront(card)) offBy = -offBy;
    // For example, at 0.1 per degree and a limit of 5, a card 20 degrees off spins at 2, and one
    // 90 degrees off is held to 5 instead of 9.
    const float spin = std::clamp(offBy * torqueSpeed, -maxSpin, maxSpin);
    glm::vec3 angular = body.AngularVelocity();
    // Removes only the part of the spin along the normal, so tumbling about the other axes carries
    // on.
    angular -= normal * glm::dot(angular, normal);
    body.SetAngularVelocity(angular + normal * spin);
}

bool FollowPointer(RigidBody& body, glm::vec2 pointer, const BoundColliders* bounds, float dragHeight,
                   float maxVelocity, float stepSeconds) {
    const Camera* camera = Camera::Main();
    if (!camera || stepSeconds <= 0) return false;
    const Ray ray = camera->ScreenPointToRay(pointer);
    // The plane of normal up at signed distance dragHeight: y = -dragHeight.
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    // A ray from height 10 going straight down, with a drag height of 2, travels (-2 - 10) / -1 =
    // 12 units. A result of zero or less means the plane is not ahead of the ray.
    const float distance = (-dragHeight - ray.origin.y) / ray.direction.y;
    if (distance <= 0) return false;
    glm::vec3 hit = ray.origin + ray.direction * distance;
    if (bounds) hit = bounds->ClampPosition(hit);
    const glm::vec3 target{hit.x, dragHeight, hit.z};
    // The speed that closes the whole gap in one step: 3 units in 0.02 seconds is 150. Above the
    // limit the vector is scaled down, which keeps its direction.
    glm::vec3 velocity = (target - body.Position()) / stepSeconds;
    if (const float speed = glm::length(velocity); speed > maxVelocity) velocity *= maxVelocity / speed;
    body.SetVelocity(velocity);
    return true;
}

bool KeepInside(RigidBody& body, const BoundColliders* bounds, glm::vec3 respawn) {
    if (!bounds || !bounds->IsOutside(body.Position())) return false;
    body.GetTransform().SetPosition(respawn);
    // Both velocities are cleared, or the card would leave the respawn point with the motion that
    // carried it out.
    body.SetVelocity(glm::vec3(0));
    body.SetAngularVelocity(glm::vec3(0));
    return true;
}

bool CheckInside(const BoundColliders* bounds, std::initializer_list<glm::vec3> points, std::string_view what) {
    if (!bounds) return true;
    // The loop does not stop at the first bad point, so one run logs them all. A point that
    // clamping would move counts as bad too, even if IsOutside accepts it.
    bool inside = true;
    for (const glm::vec3& point : points)
        if (bounds->IsOutside(point) || bounds->ClampPosition(point) != point) {
            Log::Error("The {} at ({}, {}, {}) lies beyond the table's walls", what, point.x, point.y, point.z);
            inside = false;
        }
    return inside;
}

bool CheckSpawnAreaInside(const BoundColliders* bounds, const Object* spawner) {
    const auto* area = spawner ? spawner->Get<PhysicCardsSpawnerArea>() : nullptr;
    // No spawner, or one without an area, leaves nothing to check and passes.
    if (!area) return true;
    const glm::vec3 centre = area->GetTransform().Position();
    const float r = area->spawnRadius;
    return CheckInside(bounds,
                       {centre + glm::vec3(r, 0, 0), centre - glm::vec3(r, 0, 0), centre + glm::vec3(0, 0, r),
                        centre - glm::vec3(0, 0, r)},
                       "spawn area's edge");
}

}  // namespace PhysicalCardMotion

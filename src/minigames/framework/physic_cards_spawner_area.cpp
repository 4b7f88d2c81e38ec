/*
 * Drops a list of cards over a circle, giving each a random place, a random rotation and one
 * impulse. SpawnCards draws the position first and the rotation second, seven random numbers for
 * each card, and the push follows from the rotation just drawn. Adding, removing or reordering a
 * draw changes the pile that a given seed produces.
 */
#include "minigames/framework/physic_cards_spawner_area.h"

#include <cmath>

#include "core/services/random/random.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/scene/object.h"

namespace {

// The square root spreads points evenly over the area. Without it they would crowd the centre: a
// draw of 0.25 gives radius 0.5, so a quarter of the points fall in the inner half-radius circle,
// which holds a quarter of the area.
glm::vec2 InsideUnitCircle() {
    const float angle = Random::Range(0.f, 6.2831853f);
    const float radius = std::sqrt(Random::Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

// The offset is along world axes and ignores the area's own rotation. With radius 20 a card starts
// up to 20 units away sideways and 0 to 10 units higher.
glm::vec3 PhysicCardsSpawnerArea::RandomSpawnPos() const {
    const glm::vec2 c = InsideUnitCircle();
    const float h = Random::Range(0.f, 0.5f);
    return GetTransform().Position() + glm::vec3(c.x * spawnRadius, h * spawnRadius, c.y * spawnRadius);
}

// Each draw has its own statement because C++ leaves the evaluation order of operands within one
// expression open. The spreads are full widths: 50 means 25 degrees either way.
glm::quat PhysicCardsSpawnerArea::RandomSpawnRotation(bool& rotated) const {
    const float a = Random::Range(-0.5f, 0.5f);
    rotated = Random::Value() < 0.5f;
    const float b = Random::Range(-0.5f, 0.5f);
    const float u = Random::Value();
    const Transform& area = GetTransform();
    const glm::quat tiltRight = glm::angleAxis(glm::radians(b * spawnRandomRotationRight), area.Right());
    const glm::quat tiltForward =
        glm::angleAxis(glm::radians(a * spawnRandomRotationForward + (rotated ? 180.f : 0.f)), area.Forward());
    const glm::quat turn = glm::angleAxis(glm::radians(u < 0.5f ? 0.f : 180.f), area.Up());
    // Read from right to left: the area's rotation comes first, then the half turn about its up
    // axis, the forward tilt and the right tilt.
    return tiltRight * tiltForward * turn * area.Rotation();
}

void PhysicCardsSpawnerArea::SpawnCards(const std::vector<Object*>& objects) const {
    for (Object* object : objects) {
        // A null entry uses up no random numbers.
        if (!object) continue;
        object->transform.SetPosition(RandomSpawnPos());
        bool rotated = false;
        const glm::quat rotation = RandomSpawnRotation(rotated);
        object->transform.SetRotation(rotation);
        // Through the card towards the table: along its down axis, or its up axis when it lies upside down.
        const glm::vec3 push = rotation * (rotated ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0));
        if (auto* body = object->Get<RigidBody>()) body->AddForce(push * spawnForce, Physics::ForceMode::Impulse);
    }
}

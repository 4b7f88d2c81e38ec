/*
 * Holds a body's settings and passes them on to the physics body, which belongs to the attached
 * collider and may not exist yet. Setters store the value first, so it outlasts a missing or
 * remade body; mass, kinematic state and velocities go straight to a live body, while the drags
 * and the 2D switch remake it. Forces are not stored.
 */
#include "engine/physics/rigid_body_component.h"

#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/physics/collider_component.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"

RigidBody::~RigidBody() {
    // Existing() rather than Instance(), so that a world being torn down does not get a new
    // system.
    PhysicsSystem* system = PhysicsSystem::Existing();
    if (system && _collider) system->Unlink(*_collider);
}

void RigidBody::OnEnable() { PhysicsSystem::Instance().Join(*this); }

void RigidBody::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Existing()) system->Leave(*this);
}

// Looked up afresh on each call, because a remake can replace the collider's body.
Physics::Body* RigidBody::Body() const { return _collider ? _collider->Body() : nullptr; }

void RigidBody::Remake() {
    if (_collider) PhysicsSystem::Instance().Remake(*_collider);
}

void RigidBody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too, before the stored mass changes.
    if (!(mass > 0)) throw std::invalid_argument("A rigid body's mass must be positive");
    _mass = mass;
    if (auto* body = Body()) body->SetMass(mass);
}

void RigidBody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (auto* body = Body()) body->SetKinematic(kinematic);
}

void RigidBody::SetDrag(float drag) {
    _drag = drag;
    Remake();
}

void RigidBody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    Remake();
}

void RigidBody::SetIs2D(bool is2D) {
    // An unchanged value must not remake the body, which would begin its touching contacts again.
    if (_is2D == is2D) return;
    _is2D = is2D;
    Remake();
}

glm::vec3 RigidBody::Velocity() const {
    const auto* body = Body();
    // The simulation changes the live velocity, so the stored one answers only while there is no
    // body.
    return body ? body->LinearVelocity() : _velocity;
}

void RigidBody::SetVelocity(glm::vec3 velocity) {
    _velocity = velocity;
    if (auto* body = Body()) body->SetLinearVelocity(velocity);
}

glm::vec3 RigidBody::AngularVelocity() const {
    const auto* body = Body();
    return body ? body->AngularVelocity() : _angularVelocity;
}

void RigidBody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    if (auto* body = Body()) body->SetAngularVelocity(radiansPerSecond);
}

glm::vec3 RigidBody::Position() const { return GetTransform().Position(); }

void RigidBody::AddForce(glm::vec3 force, Physics::ForceMode mode) {
    if (auto* body = Body()) body->AddForce(force, mode);
}

void RigidBody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, Physics::ForceMode mode) {
    if (auto* body = Body()) body->AddForceAtPosition(force, worldPoint, mode);
}

void RigidBody::AddTorque(glm::vec3 torque, Physics::ForceMode mode) {
    if (auto* body = Body()) body->AddTorque(torque, mode);
}

bool RigidBody::IsSleeping() const {
    const auto* body = Body();
    return body && body->IsSleeping();
}

void RigidBody::Sleep() {
    if (auto* body = Body()) body->Sleep();
}

void RigidBody::WakeUp() {
    if (auto* body = Body()) body->WakeUp();
}

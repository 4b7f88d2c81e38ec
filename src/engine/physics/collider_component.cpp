/*
 * Ties colliders to the physics system and turns their sizes into shapes. Enabling a collider
 * joins it to the system and disabling it takes it out. A setter stores its value first and then
 * patches the body or has it remade, so without a body the value waits until one is built.
 */
#include "engine/physics/collider_component.h"

#include "engine/physics/body.h"
#include "engine/physics/physics_system.h"

namespace {

// A 2D body's depth only has to overlap the others', which all lie at z = 0.
constexpr float PlaneDepth = 1.f;
constexpr float SmallestRadius = 1e-3f;

}  // namespace

Collider::~Collider() {
    // Instance would create a system when there is none, so teardown asks for an existing one.
    if (PhysicsSystem* system = PhysicsSystem::Existing()) system->Unlink(*this);
}

void Collider::OnEnable() { PhysicsSystem::Instance().Join(*this); }

void Collider::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Existing()) system->Leave(*this);
}

void Collider::Rebuild() {
    if (_body) PhysicsSystem::Instance().Remake(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    Rebuild();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    if (_body) _body->SetMaterial(material);
}

// The object has not moved, so PushIn needs a stored rotation that cannot equal a real one.
void Collider::SetCentre(glm::vec3 centre) {
    _centre = centre;
    // The next step sees the object as moved and places the body again.
    _syncedRotation = glm::quat(0, 0, 0, 0);
}

void Collider::SetIs2D(bool is2D) {
    if (_is2D == is2D) return;
    _is2D = is2D;
    Rebuild();
}

void BoxCollider::SetSize(glm::vec3 size) {
    _size = size;
    Rebuild();
}

Physics::Shape BoxCollider::ScaledShape(glm::vec3 scale, bool plane) const {
    glm::vec3 size = _size * scale;
    if (plane) size.z = PlaneDepth;
    return Physics::Box{size};
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Rebuild();
}

Physics::Shape SphereCollider::ScaledShape(glm::vec3 scale, bool /*plane*/) const {
    // A radius of 0.5 at scale (1, 3, 2) becomes 1.5; a zero scale still leaves a tiny sphere.
    return Physics::Sphere{std::max(_radius * std::max({scale.x, scale.y, scale.z}), SmallestRadius)};
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Rebuild();
}

Physics::Shape CapsuleCollider::ScaledShape(glm::vec3 scale, bool /*plane*/) const {
    // At scale (2, 3, 1) the default capsule gets radius 1 and height 6.
    return Physics::Capsule{std::max(_radius * std::max(scale.x, scale.z), SmallestRadius), _height * scale.y};
}

#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/physics/body_settings.h"
#include "engine/scene/component.h"

class Collider;
class RigidBody;
namespace Physics {
class Body;
}

/// A surface's friction and bounciness. Two touching surfaces use the product of their frictions and the larger
/// bounciness.
using PhysicsMaterial = Physics::Material;

/// What a component hears when its object's collider starts or stops touching another.
struct Collision {
    Collider* collider = nullptr;    ///< The other collider.
    RigidBody* rigidBody = nullptr;  ///< The other collider's rigid body; null for a static one.
    glm::vec3 point{};               ///< Where they touch, in world space.
    glm::vec3 normal{};              ///< From the other collider towards this one.
    glm::vec3 relativeVelocity{};    ///< This body's velocity minus the other's.
};

/// Implemented by components that want to hear their object's contacts. The calls come from inside the physics
/// step, after the bodies have moved, to every active and enabled listener on the collider's object and, when it
/// differs, on its rigid body's object. The pointers are good for the call only.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// The shape of an object in the physics world. While active and enabled it is a body there: moved by the nearest
/// active `RigidBody` on its object or above it, or, with none, a static body that follows its object when the
/// object is moved. A rigid body takes the first collider that joins it; further colliders under the same rigid
/// body are left out, with a warning. Size, centre and shape are in the object's space and follow its scale.
///
/// The body sits on the physics layer named by the object's `layer` in `Physics::Layers()` (an unknown layer
/// throws when the body is made) and follows layer changes at the next step or ray cast. A collider without a
/// rigid body joins the flat 2D world when `is2D` is set; with one, the rigid body's flag decides.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);
    glm::vec3 Centre() const { return _centre; }
    void SetCentre(glm::vec3 centre);
    bool Is2D() const { return _is2D; }
    void SetIs2D(bool is2D);

    /// The rigid body that moves this collider, if any.
    RigidBody* AttachedRigidBody() const { return _rigidBody; }
    /// The engine body while the collider is in a world; null otherwise.
    Physics::Body* Body() const { return _body.get(); }

    /// This collider's shape at the object's world scale; `plane` gives a box the 2D world's fixed depth.
    virtual Physics::Shape ScaledShape(glm::vec3 scale, bool plane) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Remakes the body after a change of shape.
    void Rebuild();

private:
    friend class PhysicsSystem;

    PhysicsMaterial _material;
    glm::vec3 _centre{0.f};
    bool _isTrigger = false;
    bool _is2D = false;

    // Kept by the physics system while the collider is in a world.
    std::unique_ptr<Physics::Body> _body;
    RigidBody* _rigidBody = nullptr;
    bool _plane = false;
    int _layer = 0;
    glm::vec3 _builtScale{1.f};
    glm::vec3 _syncedPosition{0.f};  // the object's pose when the body and it last agreed
    glm::quat _syncedRotation{1, 0, 0, 0};
};

/// A box of full size `size` around `centre`. A zero size on one axis makes a flat plate.
class BoxCollider : public Collider {
public:
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);
    Physics::Shape ScaledShape(glm::vec3 scale, bool plane) const override;

private:
    glm::vec3 _size{1.f};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Physics::Shape ScaledShape(glm::vec3 scale, bool plane) const override;

private:
    float _radius = 0.5f;
};

/// Upright along the object's y axis; `height` includes both round ends.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Physics::Shape ScaledShape(glm::vec3 scale, bool plane) const override;

private:
    float _radius = 0.5f;
    float _height = 2.f;
};

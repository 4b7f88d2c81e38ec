#pragma once

#include <glm/glm.hpp>

#include "engine/physics/body_settings.h"
#include "engine/scene/component.h"

class Collider;
namespace Physics {
class Body;
}

/// Moves its object by physics: the first collider on its object or below it gives the shape. A dynamic body is
/// moved by gravity, forces and contacts, and after each fixed step its object is put where the body went; a
/// kinematic one follows its object, which the game moves, and pushes what is in its way. Moving the object of a
/// dynamic body by hand teleports the body at the next step.
///
/// Settings may be made before the body exists (before the collider joins, while inactive) and reach it when it
/// is made; so do velocities. Forces need a body and are dropped without one. `Is2D` puts the body, with its
/// collider, in the flat 2D world, where it moves in the x-y plane and turns about z; changing it, or the drags,
/// remakes the body, whose touching contacts then begin again.
class RigidBody : public Component {
public:
    ~RigidBody() override;

    float Mass() const { return _mass; }
    /// A positive mass; anything else throws std::invalid_argument.
    void SetMass(float mass);
    bool IsKinematic() const { return _kinematic; }
    /// Keeps the pose; a body that becomes dynamic starts at rest.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    /// The share of linear and angular velocity lost per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool Is2D() const { return _is2D; }
    void SetIs2D(bool is2D);

    /// World space, per second; angular in radians.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 radiansPerSecond);
    /// Where the body last put its object, or where the game moved it since.
    glm::vec3 Position() const;

    void AddForce(glm::vec3 force, Physics::ForceMode mode = Physics::ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, Physics::ForceMode mode = Physics::ForceMode::Force);
    void AddTorque(glm::vec3 torque, Physics::ForceMode mode = Physics::ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The collider that gives this body its shape; null while there is none.
    Collider* AttachedCollider() const { return _collider; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    Physics::Body* Body() const;
    void Remake();

    float _mass = 1.f;
    bool _kinematic = false;
    bool _useGravity = true;
    float _drag = 0.f;
    float _angularDrag = 0.05f;
    bool _is2D = false;
    glm::vec3 _velocity{0.f};
    glm::vec3 _angularVelocity{0.f};

    Collider* _collider = nullptr;  // set by the physics system
};

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/physics/body_settings.h"

namespace Physics {

class Body;
class World;

/// What a body learns when it starts or stops touching another.
struct Contact {
    Body* other = nullptr;
    glm::vec3 point{};             ///< Where they touch, in world space.
    glm::vec3 normal{};            ///< From the other body towards this one.
    glm::vec3 relativeVelocity{};  ///< This body's velocity minus the other's, at the moment of the report.
};

/// A rigid body in a World, made by World::CreateBody and owned by whoever holds it: destroying it takes it out of
/// its world. It may outlive its world, after which it only answers with its last state. Angles are radians here,
/// velocities per second, all in world space.
///
/// Contact callbacks run after the step that found the change, once per pair: Enter when two bodies start touching
/// (or overlapping, for a trigger), Exit when they part. A callback may destroy bodies; a destroyed body gets no
/// further calls.
class Body {
public:
    using ContactCallback = std::function<void(const Contact&)>;

    ContactCallback OnCollisionEnter;
    ContactCallback OnCollisionExit;
    ContactCallback OnTriggerEnter;
    ContactCallback OnTriggerExit;

    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Moves the body at once. A kinematic body sweeps there during the next step, pushing what is in its way.
    void SetPose(glm::vec3 position, glm::quat rotation);
    void SetPosition(glm::vec3 position) { SetPose(position, Rotation()); }
    void SetRotation(glm::quat rotation) { SetPose(Position(), rotation); }

    glm::vec3 LinearVelocity() const;
    void SetLinearVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 radiansPerSecond);
    /// The velocity of a point fixed to the body.
    glm::vec3 VelocityAt(glm::vec3 worldPoint) const;

    /// Applies only to dynamic bodies; each one wakes the body.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    BodyType Type() const { return _type; }
    /// Switching keeps the pose; a body that becomes dynamic starts at rest.
    void SetType(BodyType type);
    bool IsKinematic() const { return _type == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float Mass() const { return _mass; }
    void SetMass(float mass);
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material);
    const std::string& Layer() const { return _layer; }
    void SetLayer(const std::string& layer);
    bool IsTrigger() const { return _isTrigger; }

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// Lets the owner find itself from a ray hit or a contact.
    void* UserData() const { return _userData; }
    void SetUserData(void* data) { _userData = data; }

    World* GetWorld() const { return _world; }

private:
    friend class World;
    struct Native;

    Body(World& world, std::uint32_t id, const BodySettings& settings);
    void ApplyMassAndFlags();
    void Rejoin();

    World* _world;
    std::uint32_t _id;
    std::unique_ptr<Native> _native;
    BodyType _type;
    float _mass;
    Material _material;
    std::string _layer;
    bool _isTrigger;
    void* _userData = nullptr;
};

}  // namespace Physics

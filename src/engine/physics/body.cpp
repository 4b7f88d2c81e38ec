/*
 * Wraps one Bullet rigid body and keeps its mass, flags, pose and collision filter in step with
 * the type, material and layer it was given. The native body reads its pose through a motion
 * state, which for kinematic bodies is the authority and for the others a copy. Changes of type or
 * layer take the body out of the world, alter it and add it back through `Rejoin`. Pushes and
 * velocity changes act on dynamic bodies alone and wake them; on other types they do nothing.
 */
#include "engine/physics/body.h"

#include <stdexcept>

#include "engine/physics/bullet_native.h"

namespace Physics {
namespace {

// Bullet expects a unit quaternion, so the caller's rotation is normalised first.
btTransform MakePose(glm::vec3 position, glm::quat rotation) {
    return btTransform(ToBullet(glm::normalize(rotation)), ToBullet(position));
}

float SmallestHalfExtent(const btCollisionShape& shape) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    return std::min({half.x(), half.y(), half.z()});
}

}  // namespace

Body::Body(World& world, std::uint32_t id, const BodySettings& settings)
    : _world(&world),
      _id(id),
      _native(std::make_unique<Native>()),
      _type(settings.type),
      _mass(settings.mass),
      _material(settings.material),
      _layer(settings.layer),
      _isTrigger(settings.isTrigger) {
    // Written as a negation so that a NaN mass is refused too.
    if (settings.type == BodyType::Dynamic && !(settings.mass > 0))
        throw std::invalid_argument("A dynamic body needs a positive mass");
    world.Layers().IndexOf(settings.layer);

    _native->shape = MakeShape(settings.shape);
    _native->motion.setWorldTransform(MakePose(settings.position, settings.rotation));
    // The body copies its starting pose from the motion state, which must therefore be set first.
    // The mass of 0 is a placeholder until `ApplyMassAndFlags`.
    btRigidBody::btRigidBodyConstructionInfo info(0, &_native->motion, _native->shape.get());
    info.m_linearDamping = settings.linearDamping;
    info.m_angularDamping = settings.angularDamping;
    _native->body = std::make_unique<btRigidBody>(info);
    auto& body = *_native->body;
    // Leads from a native body back to this object, so the object must keep its address while the
    // native body lives.
    body.setUserPointer(this);
    // Contacts are still detected, but they push nothing.
    if (_isTrigger) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);

    // Thin cards move farther in a substep than they are thick when they fall: sweep them.
    const float smallest = SmallestHalfExtent(*_native->shape);
    body.setCcdMotionThreshold(smallest);
    // The swept sphere is a little smaller than the thinnest half extent, so it stays inside the
    // shape. Sweeping begins once a step's motion exceeds the threshold above.
    body.setCcdSweptSphereRadius(smallest * 0.8f);

    if (world.Settings().lockedToPlane) {
        // Movement along z and turns about x and y are multiplied by zero.
        body.setLinearFactor(btVector3(1, 1, 0));
        body.setAngularFactor(btVector3(0, 0, 1));
    }
    SetMaterial(_material);
    ApplyMassAndFlags();
    Rejoin();
}

Body::~Body() {
    if (_world) _world->Forget(*this);
}

// A kinematic body's pose is where it was last put, even before a step has swept it there.
glm::vec3 Body::Position() const {
    if (_type == BodyType::Kinematic) return FromBullet(_native->motion.m_graphicsWorldTrans.getOrigin());
    return FromBullet(_native->body->getWorldTransform().getOrigin());
}

glm::quat Body::Rotation() const {
    if (_type == BodyType::Kinematic) return FromBullet(_native->motion.m_graphicsWorldTrans.getRotation());
    return FromBullet(_native->body->getWorldTransform().getRotation());
}

void Body::SetPose(glm::vec3 position, glm::quat rotation) {
    const btTransform pose = MakePose(position, rotation);
    auto& body = *_native->body;
    _native->motion.setWorldTransform(pose);
    // A kinematic body takes its pose from the motion state during the step, so that it sweeps rather than jumps.
    if (_type != BodyType::Kinematic) {
        // Bullet draws poses between substeps from the interpolation transform; if it kept the old
        // pose, the body would appear to slide from there.
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
    }
    body.activate(true);
    // Refreshes the bounding box in the broadphase, so a query made before the next step finds a
    // static or dynamic body at its new place.
    if (_world) _world->_native->world.updateSingleAabb(&body);
}

glm::vec3 Body::LinearVelocity() const { return FromBullet(_native->body->getLinearVelocity()); }

void Body::SetLinearVelocity(glm::vec3 velocity) {
    if (_type != BodyType::Dynamic) return;
    // Bullet's setter does not apply the factor itself; without it, a velocity along z would get
    // past the plane lock.
    _native->body->setLinearVelocity(ToBullet(velocity) * _native->body->getLinearFactor());
    _native->body->activate(true);
}

glm::vec3 Body::AngularVelocity() const { return FromBullet(_native->body->getAngularVelocity()); }

void Body::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    if (_type != BodyType::Dynamic) return;
    _native->body->setAngularVelocity(ToBullet(radiansPerSecond) * _native->body->getAngularFactor());
    _native->body->activate(true);
}

glm::vec3 Body::VelocityAt(glm::vec3 worldPoint) const {
    auto& body = *_native->body;
    // Adds the spin's share to the linear velocity: at 2 rad/s about z, a point 3 units along +x
    // gains (0, 6, 0).
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

// A dynamic body's position is its centre of mass, so the arm is zero and no spin results.
void Body::AddForce(glm::vec3 force, ForceMode mode) { AddForceAtPosition(force, Position(), mode); }

void Body::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    if (_type != BodyType::Dynamic) return;
    auto& body = *_native->body;
    const btVector3 arm = ToBullet(worldPoint) - body.getCenterOfMassPosition();
    const btVector3 vector = ToBullet(force);
    // Forces gather until the next step, while impulses change the velocity at once. Multiplying
    // by the mass cancels Bullet's division: an acceleration of 3 on a mass of 2 becomes a force
    // of 6, which yields 3 again.
    switch (mode) {
        case ForceMode::Force: body.applyForce(vector, arm); break;
        case ForceMode::Acceleration: body.applyForce(vector * _mass, arm); break;
        case ForceMode::Impulse: body.applyImpulse(vector, arm); break;
        case ForceMode::VelocityChange: body.applyImpulse(vector * _mass, arm); break;
    }
    body.activate(true);
}

void Body::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (_type != BodyType::Dynamic) return;
    auto& body = *_native->body;
    // Applied here because the `VelocityChange` case sets the velocity directly, where Bullet
    // would not apply the factor.
    const btVector3 vector = ToBullet(torque) * body.getAngularFactor();
    // The world-space inertia plays the part that mass plays for forces: multiplying by it cancels
    // the body's resistance to turning.
    const btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: body.applyTorque(vector); break;
        case ForceMode::Acceleration: body.applyTorque(inertia * vector); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(vector); break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + vector); break;
    }
    body.activate(true);
}

void Body::SetType(BodyType type) {
    if (type == _type) return;
    // A body created as static or kinematic may carry no usable mass; it gets 1 when it becomes
    // dynamic.
    if (type == BodyType::Dynamic && !(_mass > 0)) _mass = 1;
    // Bullet reads the type's flags when a body joins the world, so the body leaves and joins again.
    if (_world) _world->_native->world.removeRigidBody(_native->body.get());
    if (_type == BodyType::Kinematic) {
        // Take over the pose it was last given, swept there or not.
        _native->body->setWorldTransform(_native->motion.m_graphicsWorldTrans);
        _native->body->setInterpolationWorldTransform(_native->motion.m_graphicsWorldTrans);
    }
    // Set after the old type has been used above and before `ApplyMassAndFlags`, which reads the
    // new one.
    _type = type;
    ApplyMassAndFlags();
    // A kinematic body's velocity is only the trace of its last move; it must not fling the body when it lets go.
    _native->body->setLinearVelocity(btVector3(0, 0, 0));
    _native->body->setAngularVelocity(btVector3(0, 0, 0));
    Rejoin();
}

void Body::SetMass(float mass) {
    if (!(mass > 0)) throw std::invalid_argument("A body's mass must be positive");
    _mass = mass;
    // Other types only remember the mass, for when `SetType` makes them dynamic.
    if (_type == BodyType::Dynamic) ApplyMassAndFlags();
}

void Body::SetMaterial(const Material& material) {
    _material = material;
    _native->body->setFriction(material.friction);
    _native->body->setRestitution(material.bounciness);
}

void Body::SetLayer(const std::string& layer) {
    if (_world) {
        // Looked up while the body is still in the world: if this throws, the body keeps its old
        // layer and place.
        _world->Layers().IndexOf(layer);
        // Bullet fixes the group and mask when a body joins, so a new layer needs a removal and a
        // fresh join.
        _world->_native->world.removeRigidBody(_native->body.get());
    }
    _layer = layer;
    Rejoin();
}

bool Body::IsSleeping() const { return _native->body->getActivationState() == ISLAND_SLEEPING; }

void Body::WakeUp() { _native->body->activate(true); }

void Body::Sleep() {
    if (_type != BodyType::Dynamic) return;
    // Motion is cleared first, so the body does not resume its old velocity on waking.
    _native->body->setLinearVelocity(btVector3(0, 0, 0));
    _native->body->setAngularVelocity(btVector3(0, 0, 0));
    _native->body->setActivationState(ISLAND_SLEEPING);
}

void Body::ApplyMassAndFlags() {
    auto& body = *_native->body;
    // Clears only the two type bits; others, such as a trigger's lack of contact response,
    // survive.
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (_type == BodyType::Dynamic) {
        btVector3 inertia(0, 0, 0);
        _native->shape->calculateLocalInertia(_mass, inertia);
        body.setMassProps(_mass, inertia);
        body.forceActivationState(ACTIVE_TAG);
    } else {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        flags |=
            _type == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
        // Kinematic bodies must not fall asleep, or they would stop following their motion state.
        // The state is forced because the ordinary setter refuses to leave `DISABLE_DEACTIVATION`,
        // which matters when a kinematic body changes type.
        body.forceActivationState(_type == BodyType::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        // A kinematic body follows its motion state; start it where it is.
        _native->motion.setWorldTransform(body.getWorldTransform());
    }
    // Written after `setMassProps`, which changes the static flag itself according to whether the
    // mass is zero.
    body.setCollisionFlags(flags);
    // Brings the world-space inertia, which `AddTorque` reads, up to date with the new mass;
    // forces gathered before the change are then dropped.
    body.updateInertiaTensor();
    body.clearForces();
}

void Body::Rejoin() {
    if (!_world) return;
    const int layer = _world->Layers().IndexOf(_layer);
    // Each layer is one bit: index 3 gives group 8. Bullet's default filter lets two bodies meet
    // only if each one's group is in the other's mask.
    const auto group = static_cast<int>(LayerMask{1} << layer);
    const auto mask = static_cast<int>(_world->Layers().CollidesWith(layer));
    _world->_native->world.addRigidBody(_native->body.get(), group, mask);
}

}  // namespace Physics

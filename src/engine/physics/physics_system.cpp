/*
 * Keeps scene objects in agreement with two physics worlds, one in 3D and one flat. A step copies
 * moved objects into their bodies, advances the world and writes the dynamic bodies' poses back.
 * The pose last agreed on, stored in each collider, tells a move made by the scene from one made
 * by physics. Joining builds a body and lists the collider; leaving drops the body, while its
 * rigid body holds the velocities for the next one. Contacts found by a step are forwarded to
 * listeners on the objects involved.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider_component.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace Physics {

// The shared table that game code edits, created on first use and so usable before there is a
// physics system. Each world has a table of its own, which SyncLayers brings up to date from this
// one.
CollisionLayers& Layers() {
    static CollisionLayers layers;
    return layers;
}

}  // namespace Physics

namespace {

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

// The 2D world ignores depth: bodies live at z = 0 and turn only about z, wherever their objects stand.
glm::quat Twist(glm::quat rotation) {
    // The angle of the turned x axis is the heading in the plane: if it points to (0, 1, 0),
    // atan2(1, 0) gives a quarter turn about z. Tilt out of the plane is lost.
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    return glm::angleAxis(std::atan2(right.y, right.x), glm::vec3(0, 0, 1));
}

Pose Flattened(Pose pose, bool plane) {
    if (!plane) return pose;
    return {{pose.position.x, pose.position.y, 0.f}, Twist(pose.rotation)};
}

// Where a collider's body belongs: its object's pose with the centre carried along.
Pose BodyPoseOf(const Collider& collider, bool plane) {
    const Transform& transform = collider.GetTransform();
    return Flattened({transform.TransformPoint(collider.Centre()), transform.Rotation()}, plane);
}

const std::string& LayerNameOf(const Object& object) {
    try {
        return Physics::Layers().Name(object.layer);
    } catch (const std::out_of_range&) {
        throw std::out_of_range(
            fmt::format("'{}' is on layer {}, which no physics layer is", object.name, object.layer));
    }
}

int LayerCount(const Physics::CollisionLayers& layers) {
    // The count is found by asking for names until one throws. It starts at 1 because "Default" is
    // there from the start: with two more layers, indexes 1 and 2 answer, 3 throws and the result
    // is 3. A full table ends the loop without a throw.
    int count = 1;
    try {
        while (count < Physics::CollisionLayers::MaxLayers) {
            layers.Name(count);
            ++count;
        }
    } catch (const std::out_of_range&) {
    }
    return count;
}

void Mirror(const Physics::CollisionLayers& from, int count, Physics::CollisionLayers& to) {
    // Adding in index order gives a layer the same index in both tables, as long as nothing else
    // adds layers to the target. The bit comparison below relies on that.
    for (int i = 0; i < count; ++i) to.Add(from.Name(i));
    for (int i = 0; i < count; ++i) {
        for (int j = i; j < count; ++j) {
            const bool collides = (from.CollidesWith(i) >> j) & 1;
            // SetCollides raises the version even when nothing changes, so equal pairs are skipped
            // to spare the world a refilter. Starting j at i visits each symmetric pair once, the
            // diagonal included.
            if (((to.CollidesWith(i) >> j) & 1) != collides) to.SetCollides(from.Name(i), from.Name(j), collides);
        }
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : _world3D(std::make_unique<Physics::World>()),
      _world2D(std::make_unique<Physics::World>(Physics::WorldSettings::Plane())) {
    // Checked before the assignment, so a second system fails without replacing the first. A
    // constructor that throws gets no destructor call, so _instance stays set.
    if (_instance) throw std::logic_error("A world has one physics system");
    _instance = this;
    // A lambda holding one pointer is copied without allocating when the event runs it; a member listener isn't.
    World::Current().OnFixedStep.Add(this, [this] { FixedStep(); });
}

PhysicsSystem::~PhysicsSystem() {
    // Colliders may outlive the system, and their bodies' callbacks capture it, so the bodies go
    // now. Links are cleared on both sides; unlike in Drop, velocities are not saved.
    for (Collider* collider : _colliders) {
        if (collider->_rigidBody) collider->_rigidBody->_collider = nullptr;
        collider->_rigidBody = nullptr;
        collider->_body.reset();
    }
    _instance = nullptr;
}

PhysicsSystem& PhysicsSystem::Instance() {
    if (_instance) return *_instance;
    // The constructor run by Add sets _instance, so later calls return early. The holder is kept
    // across scenes because colliders of any scene share this system.
    Object& holder = World::Current().ActiveScene().CreateObject("PhysicsSystem");
    World::Current().KeepAcrossScenes(holder);
    return holder.Add<PhysicsSystem>();
}

void PhysicsSystem::FixedStep() {
    if (_auto3D) Step(false);
    if (_auto2D) Step(true);
}

// Runs whether or not automatic stepping is on; a count of zero or less does nothing.
void PhysicsSystem::Simulate(int steps) {
    for (int i = 0; i < steps; ++i) Step(false);
}

void PhysicsSystem::Simulate2D(int steps) {
    for (int i = 0; i < steps; ++i) Step(true);
}

void PhysicsSystem::Step(bool plane) {
    const auto start = std::chrono::steady_clock::now();
    // Layers come first, since PushIn may put a body on a layer its world has not been given yet.
    // Objects are pushed in before the step so that it starts from their current poses, and
    // results are pulled out after it.
    SyncLayers();
    PushIn(plane, true);
    Physics::World& world = plane ? *_world2D : *_world3D;
    world.Step(world.FixedStep());
    PullOut(plane);
    _stepMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void PhysicsSystem::SyncLayers() {
    const Physics::CollisionLayers& layers = Physics::Layers();
    if (layers.Version() == _layersVersion) return;
    _layersVersion = layers.Version();
    const int count = LayerCount(layers);
    Mirror(layers, count, _world3D->Layers());
    Mirror(layers, count, _world2D->Layers());
}

void PhysicsSystem::PushIn(bool plane, bool stepping) {
    // A remade body keeps its place in the list, so the loop may remake as it goes.
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider& collider = *_colliders[i];
        // A listed collider can lack a body once the catch below has dropped it. It stays listed
        // and is skipped until it leaves and joins again.
        if (collider._plane != plane || !collider._body) continue;
        try {
            PushIn(collider, stepping);
        } catch (...) {
            // One bad collider (moved to a layer physics doesn't know) leaves the world; the others step on.
            Log::CurrentException(collider.GetObject().name);
            Drop(collider);
        }
    }
}

void PhysicsSystem::PushIn(Collider& collider, bool stepping) {
    Object& object = collider.GetObject();
    // The scale is baked into the shape, so a change needs a new body. Drop saves the velocities
    // and Build restores them; Build also records layer and pose, which leaves nothing for the
    // code below to update.
    if (object.transform.LossyScale() != collider._builtScale) {
        Drop(collider);
        Build(collider);
        return;
    }
    Physics::Body& body = *collider._body;
    if (object.layer != collider._layer) {
        body.SetLayer(LayerNameOf(object));
        collider._layer = object.layer;
    }
    const glm::vec3 position = object.transform.Position();
    const glm::quat rotation = object.transform.Rotation();
    // An exact comparison works here because PullOut stores what the transform reads back, so a
    // body moved by physics does not count as moved by the scene.
    if (position != collider._syncedPosition || rotation != collider._syncedRotation) {
        const Pose pose = BodyPoseOf(collider, collider._plane);
        body.SetPose(pose.position, pose.rotation);
        collider._syncedPosition = position;
        collider._syncedRotation = rotation;
    }
    const RigidBody* rigidBody = collider._rigidBody;
    // Cancels the world's gravity with an equal and opposite acceleration: against (0, -10, 0) it
    // adds (0, 10, 0), whatever the mass. The push is spread over the next step, so a ray cast,
    // which passes stepping as false, must not add it again.
    if (stepping && rigidBody && !rigidBody->_useGravity && body.Type() == Physics::BodyType::Dynamic)
        body.AddForce(-body.GetWorld()->Settings().gravity, Physics::ForceMode::Acceleration);
}

void PhysicsSystem::PullOut(bool plane) {
    for (Collider* collider : _colliders)
        if (collider->_plane == plane && collider->_body && collider->_rigidBody) PullOut(*collider);
}

void PhysicsSystem::PullOut(Collider& collider) {
    const Physics::Body& body = *collider._body;
    // Static and kinematic bodies follow their objects, so there is nothing to write back for
    // them.
    if (body.Type() != Physics::BodyType::Dynamic || body.IsSleeping()) return;
    const bool plane = collider._plane;
    Transform& moved = collider._rigidBody->GetTransform();
    const glm::vec3 depth = moved.Position();
    // The collider keeps its place on the rigid body's object, however far down it sits.
    const Pose owner = Flattened({depth, moved.Rotation()}, plane);
    const Pose shape = BodyPoseOf(collider, plane);
    // The body sits at the collider, but the rigid body's object is what must move. The offset
    // between them is measured while both transforms still hold their old poses, then undone from
    // the body's new pose. With the collider at (0, 2, 0) from an unturned owner and the body now
    // at (5, 7, 0), the owner goes to (5, 5, 0); if the body also made a quarter turn about z, the
    // offset becomes (-2, 0, 0) and the owner goes to (7, 7, 0).
    const glm::quat inverse = glm::inverse(owner.rotation);
    const glm::quat relativeRotation = inverse * shape.rotation;
    const glm::vec3 relativePosition = inverse * (shape.position - owner.position);

    const glm::quat rotation = glm::normalize(body.Rotation() * glm::inverse(relativeRotation));
    glm::vec3 position = body.Position() - rotation * relativePosition;
    // The flat world works at z = 0, so the object gets its own depth back.
    if (plane) position.z = depth.z;
    moved.SetPosition(position);
    moved.SetRotation(rotation);
    // Read back after the move, and from the collider's object rather than the rigid body's,
    // because those are the values PushIn compares.
    collider._syncedPosition = collider.GetTransform().Position();
    collider._syncedRotation = collider.GetTransform().Rotation();
}

// The search starts at the collider's own object, so the nearest rigid body wins. An inactive or
// disabled one is passed over and the search goes on upwards.
RigidBody* PhysicsSystem::OwnerOf(Collider& collider) const {
    for (Object* object = &collider.GetObject(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

// Returns false, with nothing changed, when the rigid body already has another collider. An
// unknown layer throws before the body is made and before any link is set, so a failed build
// leaves no half-joined collider.
bool PhysicsSystem::Build(Collider& collider) {
    RigidBody* rigidBody = OwnerOf(collider);
    if (rigidBody && rigidBody->_collider && rigidBody->_collider != &collider) {
        Log::Warning("'{}' has a collider already; the one on '{}' is left out", rigidBody->GetObject().name,
                     collider.GetObject().name);
        return false;
    }
    // Colliders can join between steps, and the world must know the layer named in the settings.
    SyncLayers();
    Object& object = collider.GetObject();
    const bool plane = rigidBody ? rigidBody->_is2D : collider._is2D;
    const glm::vec3 scale = object.transform.LossyScale();
    const Pose pose = BodyPoseOf(collider, plane);

    Physics::BodySettings settings;
    // A mirrored object has a negative scale, which would give a negative size: -2 counts as 2
    // here. The signed scale is what _builtScale keeps, since PushIn compares it with the
    // object's.
    settings.shape = collider.ScaledShape(glm::abs(scale), plane);
    settings.type = !rigidBody              ? Physics::BodyType::Static
                    : rigidBody->_kinematic ? Physics::BodyType::Kinematic
                                            : Physics::BodyType::Dynamic;
    settings.mass = rigidBody ? rigidBody->_mass : 1.f;
    settings.material = collider._material;
    settings.layer = LayerNameOf(object);
    settings.isTrigger = collider._isTrigger;
    settings.position = pose.position;
    settings.rotation = pose.rotation;
    if (rigidBody) {
        settings.linearDamping = rigidBody->_drag;
        settings.angularDamping = rigidBody->_angularDrag;
    }
    auto body = (plane ? *_world2D : *_world3D).CreateBody(settings);
    // The user data and the callbacks hold the collider's address, so the body must not outlive
    // it. The collider owns the body, and its destructor drops it through Unlink.
    body->SetUserData(&collider);
    body->OnCollisionEnter = [this, &collider](const auto& contact) { Forward(collider, contact, false, true); };
    body->OnCollisionExit = [this, &collider](const auto& contact) { Forward(collider, contact, false, false); };
    body->OnTriggerEnter = [this, &collider](const auto& contact) { Forward(collider, contact, true, true); };
    body->OnTriggerExit = [this, &collider](const auto& contact) { Forward(collider, contact, true, false); };
    if (rigidBody) {
        // Hands on the motion that Drop saved from the previous body, or what the rigid body was
        // given in the meantime.
        body->SetLinearVelocity(rigidBody->_velocity);
        body->SetAngularVelocity(rigidBody->_angularVelocity);
        rigidBody->_collider = &collider;
    }
    collider._body = std::move(body);
    collider._rigidBody = rigidBody;
    collider._plane = plane;
    collider._layer = object.layer;
    collider._builtScale = scale;
    collider._syncedPosition = object.transform.Position();
    collider._syncedRotation = object.transform.Rotation();
    return true;
}

// Velocities are read before the body is destroyed, and from a dynamic body alone; otherwise the
// rigid body keeps the values it has. The collider stays in the list, so callers that want it gone
// must erase it themselves.
void PhysicsSystem::Drop(Collider& collider) {
    if (RigidBody* rigidBody = collider._rigidBody) {
        if (collider._body && collider._body->Type() == Physics::BodyType::Dynamic) {
            rigidBody->_velocity = collider._body->LinearVelocity();
            rigidBody->_angularVelocity = collider._body->AngularVelocity();
        }
        rigidBody->_collider = nullptr;
    }
    collider._rigidBody = nullptr;
    collider._body.reset();
}

void PhysicsSystem::Join(Collider& collider) {
    if (std::ranges::find(_colliders, &collider) != _colliders.end()) return;
    // A collider that was refused, or whose build threw, is not listed, so a later Join can try
    // again.
    if (Build(collider)) _colliders.push_back(&collider);
}

void PhysicsSystem::Leave(Collider& collider) {
    const auto found = std::ranges::find(_colliders, &collider);
    if (found == _colliders.end()) return;
    // Fetched before Drop clears the link, as it is needed below to find a successor.
    RigidBody* rigidBody = collider._rigidBody;
    Drop(collider);
    _colliders.erase(found);
    // A collider that was left out may now give the body its shape.
    if (rigidBody && rigidBody->IsActiveAndEnabled())
        for (Collider* other : rigidBody->GetObject().GetAllInChildren<Collider>())
            if (other != &collider && other->IsActiveAndEnabled()) Join(*other);
}

void PhysicsSystem::Join(RigidBody& rigidBody) {
    // Colliders below that were static, or belonged to a rigid body higher up, now move with this one.
    for (Collider* collider : rigidBody.GetObject().GetAllInChildren<Collider>()) {
        // Colliders under a nearer active rigid body keep that one. For the others, leaving first
        // saves the old owner's velocities and frees its place; for a collider that was not
        // listed, Leave does nothing.
        if (!collider->IsActiveAndEnabled() || OwnerOf(*collider) != &rigidBody) continue;
        Leave(*collider);
        Join(*collider);
    }
}

void PhysicsSystem::Leave(RigidBody& rigidBody) {
    Collider* collider = rigidBody._collider;
    if (!collider) return;
    Leave(*collider);
    // Build looks for an owner again, so the collider goes to a rigid body higher up or becomes
    // static. This rigid body must already count as inactive or disabled by now, or it would be
    // found once more.
    if (collider->IsActiveAndEnabled()) Join(*collider);
}

// Called from the collider's destructor, when the derived part with its shape is gone. Unlike
// Leave, it therefore looks for no successor and builds nothing.
void PhysicsSystem::Unlink(Collider& collider) {
    Drop(collider);
    std::erase(_colliders, &collider);
}

void PhysicsSystem::Remake(Collider& collider) {
    if (std::ranges::find(_colliders, &collider) == _colliders.end()) return;
    Leave(collider);
    Join(collider);
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Physics::Ray& ray, float maxDistance, Physics::LayerMask mask,
                                                 bool hitTriggers) {
    SyncLayers();
    // Objects moved since the last step are placed first, so the ray meets them where they stand
    // now.
    PushIn(false, false);
    const auto hit = _world3D->RayCast(ray.origin, ray.direction, maxDistance, mask, hitTriggers);
    if (!hit || !hit->body) return std::nullopt;
    auto* collider = static_cast<Collider*>(hit->body->UserData());
    return RaycastHit{.collider = collider,
                      .rigidBody = collider->AttachedRigidBody(),
                      .point = hit->point,
                      .normal = hit->normal,
                      .distance = hit->distance};
}

void PhysicsSystem::Forward(Collider& self, const Physics::Contact& contact, bool trigger, bool entered) {
    // Build stores the collider as user data on the bodies it makes, which is what this cast
    // relies on.
    auto* other = static_cast<Collider*>(contact.other->UserData());
    const Collision collision{.collider = other,
                              .rigidBody = other->AttachedRigidBody(),
                              .point = contact.point,
                              .normal = contact.normal,
                              .relativeVelocity = contact.relativeVelocity};
    Object* objects[] = {&self.GetObject(),
                         self.AttachedRigidBody() ? &self.AttachedRigidBody()->GetObject() : nullptr};
    // When collider and rigid body share an object, the second entry is cleared so that its
    // listeners are called once.
    if (objects[1] == objects[0]) objects[1] = nullptr;
    for (Object* object : objects) {
        if (!object) continue;
        // By index: a listener may add components.
        for (size_t i = 0; i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            auto* listener = dynamic_cast<CollisionListener*>(&component);
            if (!listener || !component.IsActiveAndEnabled()) continue;
            Log::Guarded("a collision listener", [&] {
                if (trigger)
                    entered ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other);
                else
                    entered ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
            });
        }
    }
}

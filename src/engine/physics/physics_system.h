#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collision_layers.h"
#include "engine/physics/ray_box.h"
#include "engine/physics/world.h"
#include "engine/scene/component.h"

class Collider;
class RigidBody;

namespace Physics {

/// The game's named physics layers and which of them collide, shared by both worlds. An object's `layer` is an
/// index into these names. Changes reach the worlds at their next step or ray cast.
CollisionLayers& Layers();

}  // namespace Physics

/// The nearest collider a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  ///< The collider's rigid body; null for a static collider.
    glm::vec3 point{};
    glm::vec3 normal{};
    float distance = 0;
};

/// Runs the physics of the current World: a 3D world and a 2D one locked to the x-y plane, both stepped once per
/// fixed step, right after every `FixedUpdate` (from `World::OnFixedStep`). Before a step, the poses of static and
/// kinematic bodies, and of dynamic bodies whose objects were moved by hand, are taken from their objects; after
/// it, dynamic bodies put their objects where they went, and contacts are told to `CollisionListener`s.
///
/// One exists per World: made on first use on a hidden object kept across scenes, and gone with the world. Either
/// world may be switched to script-driven stepping, where only `Simulate` moves it; a steady step allocates
/// nothing of its own. Main thread only.
class PhysicsSystem : public Component {
public:
    /// Made by Instance(); a second one in a world throws std::logic_error.
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The current World's system, made when first asked for.
    static PhysicsSystem& Instance();

    Physics::World& World3D() { return *_world3D; }
    Physics::World& World2D() { return *_world2D; }

    /// With automatic simulation off, the world moves only in Simulate.
    bool AutoSimulation() const { return _auto3D; }
    void SetAutoSimulation(bool automatic) { _auto3D = automatic; }
    bool AutoSimulation2D() const { return _auto2D; }
    void SetAutoSimulation2D(bool automatic) { _auto2D = automatic; }
    /// Runs `steps` fixed steps of one world at once, with everything a fixed step does around them.
    void Simulate(int steps);
    void Simulate2D(int steps);

    /// The nearest non-trigger collider of the 3D world on a layer in `mask`, where the objects are now.
    std::optional<RaycastHit> Raycast(const Physics::Ray& ray, float maxDistance = INFINITY,
                                      Physics::LayerMask mask = Physics::AllLayers, bool hitTriggers = false);

    /// Wall-clock milliseconds spent stepping since the last call, so frame timings can leave physics out.
    double TakeStepMilliseconds() { return std::exchange(_stepMilliseconds, 0.0); }

    /// The current World's system if it has one; never makes one.
    static PhysicsSystem* Existing() { return _instance; }

private:
    friend class Collider;
    friend class RigidBody;

    // Bookkeeping the physics components call.
    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Join(RigidBody& body);
    void Leave(RigidBody& body);
    void Remake(Collider& collider);
    /// Takes the collider's body out without looking for a replacement: for destructors, when the world is going.
    void Unlink(Collider& collider);

    void FixedStep();
    void Step(bool plane);
    void SyncLayers();
    void PushIn(bool plane, bool stepping);
    void PushIn(Collider& collider, bool stepping);
    void PullOut(bool plane);
    void PullOut(Collider& collider);
    bool Build(Collider& collider);
    void Drop(Collider& collider);
    RigidBody* OwnerOf(Collider& collider) const;
    void Forward(Collider& self, const Physics::Contact& contact, bool trigger, bool entered);

    static inline PhysicsSystem* _instance = nullptr;

    std::unique_ptr<Physics::World> _world3D;
    std::unique_ptr<Physics::World> _world2D;
    std::vector<Collider*> _colliders;  // those with bodies, in the order they joined
    std::uint64_t _layersVersion = ~std::uint64_t{0};
    bool _auto3D = true;
    bool _auto2D = true;
    double _stepMilliseconds = 0;
};

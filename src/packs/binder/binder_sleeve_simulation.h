#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/physics/collider_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class BinderSleeveSimulation;
class Object;
class RigidBody;
class Transform;

/// The card's body in the sleeve game; it reports its bumps (for the haptics) at most once every 0.1 s, and only
/// while a game runs.
class BinderSleeveSimulationCard : public Component, public CollisionListener {
public:
    static inline Event<> OnCollision;

    bool active = false;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void Update() override;

private:
    bool _canCallCollisionEvent = true;
    float _blockedFor = 0;
};

/// The sensor inside the sleeve: any touch wins the game.
class BinderSleeveWinTrigger : public Component, public CollisionListener {
public:
    Ref<BinderSleeveSimulation> simulation;

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

/// A small scene in the flat 2D physics world: the new card's body between walls that keep it in reach, pushed by
/// the player's drags until it touches the inside of its sleeve. Drags gathered between two physics steps are
/// applied at `forcePos` in the next one. The body is invisible: the slot's card picture follows it.
class BinderSleeveSimulation : public Component {
public:
    Event<> OnCompleted;

    bool debug = false;
    int physicSimulationForwardSteps = 5;
    float force = 400;
    Ref<Object> forcePos;
    Ref<Object> target;
    Ref<RigidBody> rb;

    Transform& CardTransform() const;
    bool IsActive() const { return _active; }

    void Activate();
    void Win();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Ref<BinderSleeveSimulationCard> _simulationCard;
    bool _active = false;
    glm::vec2 _lastMousePos{0};
    glm::vec2 _forceToApply{0};
    glm::vec3 _cardStartLocalPos{0};
};

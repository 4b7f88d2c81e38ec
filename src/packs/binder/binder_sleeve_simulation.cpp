/*
 * Turns pointer drags into a force on the card's physics body and ends the game when the sensor is
 * touched. Activate puts the body back at its start and opens the game, Update sums the pointer's
 * movement, FixedUpdate spends that sum as one push, and Win freezes the body and tweens it onto
 * the target. `_active` gates the last three, so another touch while the card settles changes
 * nothing.
 */
#include "packs/binder/binder_sleeve_simulation.h"

#include "core/services/random/random.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"

namespace {

constexpr float CollisionCooldown = 0.1f;
constexpr float WinSettle = 0.1f;
constexpr float DebugRestart = 1;

}  // namespace

void BinderSleeveSimulationCard::OnCollisionEnter(const Collision&) {
    if (!active || !_canCallCollisionEvent) return;
    OnCollision();
    _canCallCollisionEvent = false;
    _blockedFor = CollisionCooldown;
}

void BinderSleeveSimulationCard::Update() {
    if (_canCallCollisionEvent) return;
    _blockedFor -= Time::DeltaTime();
    if (_blockedFor <= 0) _canCallCollisionEvent = true;
}

void BinderSleeveWinTrigger::OnCollisionEnter(const Collision&) {
    if (simulation) simulation->Win();
}

void BinderSleeveWinTrigger::OnTriggerEnter(Collider&) {
    if (simulation) simulation->Win();
}

void BinderSleeveSimulation::Awake() {
    _cardStartLocalPos = rb->GetTransform().LocalPosition();
    _simulationCard = GetObject().GetInChildren<BinderSleeveSimulationCard>(true);
    if (debug) {
        Activate();
        return;
    }
    for (SpriteRenderer* sprite : GetObject().GetAllInChildren<SpriteRenderer>(true)) sprite->SetEnabled(false);
}

Transform& BinderSleeveSimulation::CardTransform() const { return rb->GetTransform(); }

void BinderSleeveSimulation::Activate() {
    if (_simulationCard) _simulationCard->active = true;
    // A settling tween from Win could still be moving the body and would fight the new start
    // position.
    Tweens::Kill(rb->GetObject());
    rb->SetKinematic(true);
    Transform& card = rb->GetTransform();
    card.SetLocalPosition(_cardStartLocalPos);
    card.SetLocalEulerAngles({0, 0, static_cast<float>(Random::Range(-35, 35))});
    rb->SetKinematic(false);

    // Automatic stepping is off only while the world is advanced by hand. On a fresh start
    // `_active` is still false here, so a touch of the sensor during these steps cannot win.
    PhysicsSystem& physics = PhysicsSystem::Instance();
    physics.SetAutoSimulation2D(false);
    physics.Simulate2D(physicSimulationForwardSteps);
    physics.SetAutoSimulation2D(true);
    _forceToApply = {0, 0};
    _lastMousePos = Input::PointerPosition();
    _active = true;
}

void BinderSleeveSimulation::Update() {
    if (!_active) return;
    const glm::vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        _forceToApply = {0, 0};
        _lastMousePos = pointer;
    }
    // Both axes are divided by the screen's height, so the push keeps the drag's direction and
    // doesn't depend on resolution. With the default force of 400, a drag over a tenth of the
    // height adds 40.
    if (Input::PointerHeld()) _forceToApply += (pointer - _lastMousePos) / static_cast<float>(Screen::Height()) * force;
    _lastMousePos = pointer;
}

void BinderSleeveSimulation::FixedUpdate() {
    if (!_active) return;
    if (_forceToApply != glm::vec2(0, 0))
        rb->AddForceAtPosition(glm::vec3(_forceToApply, 0), forcePos->transform.Position());
    // Each drag is spent once; kept, it would push again on every later step.
    _forceToApply = {0, 0};
}

void BinderSleeveSimulation::Win() {
    if (!_active) return;
    _active = false;
    if (_simulationCard) _simulationCard->active = false;
    rb->SetKinematic(true);
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
    Transform& card = rb->GetTransform();
    Tweens::Move(card, target->transform.Position(), WinSettle);
    Tweens::Rotate(card, target->transform.EulerAngles(), WinSettle);
    if (debug) {
        // The debug loop starts over after 1 s, well after the 0.1 s settle, and doesn't raise
        // OnCompleted.
        CoroutineUtility::Delay(*this, DebugRestart, [this] { Activate(); });
        return;
    }
    OnCompleted();
}

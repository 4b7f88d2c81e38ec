/*
 * Turns presses, releases and physics steps into the motion of a card's rigid body. A press frees
 * the card and marks it as dragged, `FixedUpdate` then steers it by that state, and the release
 * either hands it to `MatchCardsLogic` for a spot or lets it go. The state lives in the logic
 * component, while this one switches the body and collider settings that go with it.
 */
#include "minigames/physical/match_cards/match_cards_physic.h"

#include <glm/gtc/quaternion.hpp>

#include "core/services/random/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "minigames/framework/click_target.h"
#include "minigames/physical/common/physical_card_motion.h"
#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/match_cards/match_cards_logic.h"

namespace MatchCardsGame {

namespace {

/// A drop flung towards the pile faster than this, in units a second along z, is never placed.
constexpr float MaxPlacingSpeed = 60;

glm::vec3 OnUnitSphere() {
    for (;;) {
        const glm::vec3 v = Random::InsideUnitSphere();
        // Vectors close to zero are drawn again, since dividing by their length would give a wild
        // or undefined direction.
        if (const float length = glm::length(v); length > 1e-3f) return v / length;
    }
}

}  // namespace

void MatchCardsPhysic::Awake() {
    _rb = GetObject().Get<RigidBody>();
    _coll = GetObject().GetInChildren<Collider>();
    _cardLogic = GetObject().Get<MatchCardsLogic>();
}

void MatchCardsPhysic::FixedUpdate() {
    const MatchCardsGameState* game = MatchCardsGameState::Instance();
    if (!_rb || !game) return;
    const glm::vec3 respawn = game->RespawnPosition();
    PhysicalCardMotion::Topple(*_rb, maxAngleToApplyForce, force, respawn);
    if (_cardLogic->state == CardState::Dragging) {
        PhysicalCardMotion::Straighten(*_rb, torqueSpeed, maxSpin);
        PhysicalCardMotion::FollowPointer(*_rb, Input::PointerPosition(), game->bounds.Get(), dragHeight, maxVelocity,
                                          Time::FixedDeltaTime());
    }
    // Runs last, after the drag has steered the body, and in every state.
    PhysicalCardMotion::KeepInside(*_rb, game->bounds.Get(), respawn);
}

void MatchCardsPhysic::OnClickDown() {
    MatchCardsLogic& logic = *_cardLogic;
    // A card in flight belongs to its tween, and one already dragged needs no second pick-up.
    if (logic.state != CardState::Board && logic.state != CardState::Target) return;
    if (logic.state == CardState::Target) {
        logic.RemoveFromTarget();
        // A card resting on a spot is kinematic and has to be freed before the drag can drive it
        // through physics.
        SetKinematic(false);
    }
    OnBeginDrag.Raise();
    logic.state = CardState::Dragging;
    SetDragged(true);
}

void MatchCardsPhysic::OnClickUp() {
    MatchCardsLogic& logic = *_cardLogic;
    if (logic.state != CardState::Dragging) return;
    SetDragged(false);
    const bool inZone = UnderCollider();
    // Velocity along z is signed, so only a fling towards the pile is refused: in the zone, 80
    // sends the card back, while 20 or -80 places it.
    if (_rb->Velocity().z <= MaxPlacingSpeed && inZone) {
        logic.AddCardToTarget();
        OnCardReleased.Raise(false);
        return;
    }
    logic.RemoveFromTarget();
    // In the zone but flung means a toss back into the pile; outside it the card is simply
    // released where it is.
    logic.ReturnToBoard(inZone);
    OnCardReleased.Raise(true);
}

void MatchCardsPhysic::SetDragged(bool dragged) {
    // The layer changes on the collider's object, which may be a child of the card.
    _coll->GetObject().layer = dragged ? PhysicalCardMotion::DraggedLayer() : ClickTarget::Layer();
    _rb->SetMass(dragged ? dragMass : 1);
    _coll->SetMaterial(dragged ? noFrictionMat : normalMat);
}

void MatchCardsPhysic::SetKinematic(bool value) { _rb->SetKinematic(value); }

bool MatchCardsPhysic::UnderCollider() const {
    return GetTransform().Position().z - MatchCardsGameState::Instance()->BottomWallZ() < 0;
}

void MatchCardsPhysic::AddRandomForceForward() {
    const float strength = Random::Range(minReturnForce, maxReturnForce);
    const float angle = Random::Range(-30.f, 30.f);
    // At 30 degrees the direction is about (0.5, 0, 0.87), so the toss always heads mainly along
    // positive z.
    const glm::vec3 forward = glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    // A velocity change ignores mass, so the strength is added directly as speed.
    _rb->AddForce(forward * strength, Physics::ForceMode::VelocityChange);
    _rb->SetAngularVelocity(_rb->AngularVelocity() + OnUnitSphere() * 10.f);
}

}  // namespace MatchCardsGame

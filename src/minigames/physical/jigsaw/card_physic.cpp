/*
 * Turns presses and releases on a piece into physics and slot changes. `OnClickDown` frees the
 * piece and marks it as dragged, `FixedUpdate` steers it while that state lasts, and `OnClickUp`
 * chooses between a slot, a throw back and a plain fall. `CardLogic::state` is what links these
 * steps, so a release without an accepted press does nothing.
 */
#include "minigames/physical/jigsaw/card_physic.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "minigames/framework/click_target.h"
#include "minigames/physical/common/physical_card_motion.h"
#include "minigames/physical/jigsaw/card_logic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"

namespace JigsawGame {

namespace {

/// A drop flung towards the pile faster than this, in units a second along z, is never placed.
constexpr float MaxPlacingSpeed = 60;

CardTarget& Target() { return *JigsawGameState::Instance()->target; }

}  // namespace

void CardPhysic::Awake() {
    Rb = GetObject().Get<RigidBody>();
    _coll = GetObject().GetInChildren<Collider>();
    _cardLogic = GetObject().Get<CardLogic>();
}

void CardPhysic::FixedUpdate() {
    const JigsawGameState* game = JigsawGameState::Instance();
    if (!Rb || !game) return;
    const glm::vec3 respawn = game->RespawnPosition();
    PhysicalCardMotion::Topple(*Rb, maxAngleToApplyForce, force, respawn);
    if (_cardLogic->state == CardState::Dragging) Drag();
    PhysicalCardMotion::KeepInside(*Rb, game->bounds.Get(), respawn);
}

void CardPhysic::Drag() {
    PhysicalCardMotion::Straighten(*Rb, torqueSpeed, maxSpin);
    if (!PhysicalCardMotion::FollowPointer(*Rb, Input::PointerPosition(), JigsawGameState::Instance()->bounds.Get(),
                                           dragHeight, maxVelocity, Time::FixedDeltaTime()))
        return;
    CardTarget& target = Target();
    // In this mode the piece's own slot was lit on pick-up, and the nearest slot does not matter.
    if (target.GoToCorrectSpot) return;
    if (UnderCollider())
        target.SetNearestGraphicTargetActive(GetTransform().Position());
    else
        target.DisableAllGraphicTarget();
}

void CardPhysic::OnClickDown() {
    CardLogic& logic = *_cardLogic;
    // A moving piece cannot be taken, since its tween's completion callback would overwrite the
    // dragging state.
    if (logic.state == CardState::Dragging || logic.state == CardState::Tweening) return;
    if (logic.state == CardState::OnTarget) {
        logic.RemoveCardTarget();
        // A piece in a slot is kinematic; it must be a free body again to be driven by velocity.
        SetKinematic(false);
    } else if (Target().GoToCorrectSpot) {
        Target().SetGraphicTargetActive(logic.index, true);
    }
    logic.state = CardState::Dragging;
    SetDragged(true);
    OnCardClicked.Raise();
}

void CardPhysic::OnClickUp() {
    CardLogic& logic = *_cardLogic;
    if (logic.state != CardState::Dragging) return;
    // Mass, layer and friction go back to normal on every accepted release, before the outcome is
    // chosen.
    SetDragged(false);
    Target().DisableAllGraphicTarget();
    const bool inZone = UnderCollider();
    // Only speed towards +z counts: in the zone, 80 goes back to the board, while 40 or a fast
    // flick towards -z is placed.
    if (Rb->Velocity().z <= MaxPlacingSpeed && inZone) {
        logic.AddCardTarget(-1);
        return;
    }
    logic.state = CardState::OnBoard;
    logic.LastPlacedIndex = -1;
    // Comes last because it sets the state to `Tweening`, which the assignment above would
    // otherwise undo. Outside the zone the piece simply stays a free body.
    if (inZone) logic.ReturnToBoard();
}

void CardPhysic::SetDragged(bool dragged) {
    _coll->GetObject().layer = dragged ? PhysicalCardMotion::DraggedLayer() : ClickTarget::Layer();
    Rb->SetMass(dragged ? dragMass : 1);
    _coll->SetMaterial(dragged ? noFrictionMat : normalMat);
}

void CardPhysic::SetKinematic(bool value) { Rb->SetKinematic(value); }

// Strictly below the line in z; a piece exactly on it is outside.
bool CardPhysic::UnderCollider() const { return GetTransform().Position().z - Target().BottomWallZ() < 0; }

}  // namespace JigsawGame

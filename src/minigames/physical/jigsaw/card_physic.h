#pragma once

#include "engine/events/event.h"
#include "engine/physics/collider_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class RigidBody;

namespace JigsawGame {

class CardLogic;

/// The physical side of a jigsaw piece: a rigid body among the others on the table. A press on the piece picks it
/// up (out of its slot, if it rests in one) and, every physics step while dragged, it flies to the point under the
/// pointer at `dragHeight`, shoving what lies in its way, and turns upright; its release drops it into the target
/// when it is in the target zone and not flung towards the pile, and otherwise lets it fall (or throws it back when
/// it was released in the zone). In every state a piece standing on its edge is pushed over, and one that leaves
/// the walls comes back at the game's respawn point at rest, so no piece is ever lost.
///
/// Needs a rigid body on its object, a collider below it (on the "Click Target" layer, moved to "Dragged Card"
/// while dragged) and a `CardLogic` beside it; the game's state gives the walls, the target and the respawn point.
class CardPhysic : public Component {
public:
    /// A piece was picked up.
    static inline Event<> OnCardClicked;

    float maxVelocity = 100;
    float dragHeight = 1;
    float dragMass = 1;
    float maxAngleToApplyForce = 30;
    float force = 30;
    float torqueSpeed = 0.5f;
    /// The fastest the straightening spin turns a dragged piece, in radians a second.
    float maxSpin = 7;
    PhysicsMaterial normalMat{.friction = 0.6f, .bounciness = 0};
    PhysicsMaterial noFrictionMat{.friction = 0, .bounciness = 0};

    Ref<RigidBody> Rb;

    void OnClickDown();
    void OnClickUp();
    void SetKinematic(bool value);
    /// In the target zone, nearer the player than the target's bottom line.
    bool UnderCollider() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Drag();
    void SetDragged(bool dragged);

    Ref<Collider> _coll;
    Ref<CardLogic> _cardLogic;
};

}  // namespace JigsawGame

#pragma once

#include "engine/events/event.h"
#include "engine/physics/collider_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class RigidBody;

namespace MatchCardsGame {

class MatchCardsLogic;

/// The physical side of a match-cards card: a rigid body in the pile. A press picks it up (off its spot, if it
/// rests on one) and, every physics step while dragged, it flies to the point under the pointer at `dragHeight`,
/// shoving what lies in its way, and turns upright; its release puts it on a spot when it is in the target zone and
/// not flung towards the pile, and otherwise lets it go (thrown back into the pile when released in the zone). In
/// every state a card standing on its edge is pushed over, and one that leaves the walls comes back at the game's
/// respawn point at rest, so no card is ever lost.
///
/// Needs a rigid body on its object, a collider below it (on the "Click Target" layer, moved to "Dragged Card"
/// while dragged) and a `MatchCardsLogic` beside it; the game's state gives the walls, the zone and the respawn.
class MatchCardsPhysic : public Component {
public:
    /// A card is being picked up.
    static inline Event<> OnBeginDrag;
    /// A dragged card was let go: false when it goes to a spot, true when it goes back to the table.
    static inline Event<bool> OnCardReleased;

    float maxVelocity = 100;
    float dragHeight = 1;
    float dragMass = 1;
    float maxAngleToApplyForce = 30;
    float force = 30;
    float torqueSpeed = 0.5f;
    /// The fastest the straightening spin turns a dragged card, in radians a second.
    float maxSpin = 7;
    float minReturnForce = 5;
    float maxReturnForce = 15;
    PhysicsMaterial normalMat{.friction = 0.6f, .bounciness = 0};
    PhysicsMaterial noFrictionMat{.friction = 0, .bounciness = 0};

    void OnClickDown();
    void OnClickUp();
    void SetKinematic(bool value);
    bool UnderCollider() const;
    /// Tosses the card back into the pile: forward within 30 degrees either way, spinning.
    void AddRandomForceForward();
    RigidBody* Body() const { return _rb.Get(); }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SetDragged(bool dragged);

    Ref<RigidBody> _rb;
    Ref<Collider> _coll;
    Ref<MatchCardsLogic> _cardLogic;
};

}  // namespace MatchCardsGame

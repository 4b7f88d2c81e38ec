/*
 * Carries a piece into a slot, out of it, or back to the table, keeping its `state` in step with
 * the running tween. The target decides the slot and does the parenting, while this code does the
 * movement. Both moves make the body kinematic and set `Tweening` first, and their completion
 * callbacks set the state in which the piece ends.
 */
#include "minigames/physical/jigsaw/card_logic.h"

#include <glm/gtc/quaternion.hpp>

#include "core/services/random/random.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/physical/common/physical_card_motion.h"
#include "minigames/physical/jigsaw/card_physic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"

namespace JigsawGame {

namespace {

glm::vec3 Normalised(glm::vec3 v) {
    const float length = glm::length(v);
    return length <= 1e-5f ? glm::vec3(0) : v / length;
}

}  // namespace

bool CardLogic::IsFacingFront() const { return PhysicalCardMotion::IsFacingFront(GetTransform()); }

void CardLogic::AddCardTarget(int goToIndex) {
    CardTarget& target = *JigsawGameState::Instance()->target;
    // `AddCard` still reads the old `LastPlacedIndex` to learn where the piece came from, so it is
    // replaced only with the result. It also makes the piece a child of the slot, which is why the
    // local position below is the offset from the slot.
    LastPlacedIndex = target.AddCard(*this, goToIndex);
    cardPhysic->SetKinematic(true);
    Transform& piece = GetTransform();
    const glm::vec3 local = piece.LocalPosition();
    // Constant speed over the level distance: an offset of (21, 28) is 35 long and takes 0.5 s.
    const float seconds = std::sqrt(local.x * local.x + local.z * local.z) / 70;
    KillTween();
    state = CardState::Tweening;
    const glm::vec3 rest = IsFacingFront() ? topRotation : bottomRotation;
    Sequence move = Tweens::NewSequence();
    move.Append(Tweens::LocalRotate(piece, rest, seconds))
        .Join(Tweens::LocalMove(piece, {0, 1, 0}, seconds))
        .Append(Tweens::LocalMove(piece, {0, 0, 0}, 0.07f))
        .OnComplete([this, goToIndex] {
            state = CardState::OnTarget;
            // A piece moved aside skips the check, as the one made for the dropped piece looks at
            // all the slots.
            if (goToIndex == -1) JigsawGameState::Instance()->target->CheckTargetConfiguration(cardData);
        });
    _tween = move;
}

void CardLogic::RemoveCardTarget() {
    CardTarget& target = *JigsawGameState::Instance()->target;
    // `LastPlacedIndex` keeps its value here, so a later drop on an occupied slot can send the
    // occupant to the slot this piece left.
    target.RemoveCard(LastPlacedIndex);
    target.CheckTargetConfiguration(nullptr);
}

void CardLogic::ReturnToBoard() {
    KillTween();
    state = CardState::Tweening;
    // Kinematic on the way, so gravity gathers no speed while the move carries the piece.
    cardPhysic->SetKinematic(true);
    Transform& piece = GetTransform();
    const glm::vec3 end = JigsawGameState::Instance()->RandomCardReturnPos();
    // Level travel tilted downwards: a move along +x gives (1, -0.5, 0), which becomes about
    // (0.89, -0.45, 0). It is worked out now because the piece will already be at `end` when the
    // push is given.
    const glm::vec3 direction = Normalised(Normalised(end - piece.Position()) + glm::vec3(0, -0.5f, 0));
    const glm::quat turned =
        glm::angleAxis(glm::radians(Random::Range(-70.f, 70.f)), glm::vec3(0, 1, 0)) * piece.Rotation();
    const float push = Random::Range(5.f, 50.f);
    Sequence toss = Tweens::NewSequence();
    toss.Append(Tweens::Rotate(piece, Transform::EulerFromQuaternion(turned), 0.2f))
        .Join(Tweens::Move(piece, end, 0.2f).Ease(Ease::InQuad))
        .OnComplete([this, direction, push] {
            state = CardState::OnBoard;
            // Freed before the push, because a kinematic body does not respond to forces.
            cardPhysic->SetKinematic(false);
            cardPhysic->Rb->AddForce(direction * push, Physics::ForceMode::Impulse);
        });
    _tween = toss;
}

}  // namespace JigsawGame

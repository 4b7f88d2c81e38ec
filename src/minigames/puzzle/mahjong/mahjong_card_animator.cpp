/*
 * Drives a card with one sequence at a time plus a separate endless wobble. Each new motion first
 * kills both, so a pick, a drop and a match flight never pull on the card together.
 */
#include "minigames/puzzle/mahjong/mahjong_card_animator.h"

#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/progression_manager.h"

namespace MahjongGame {

void MahjongCardAnimator::KillTweens() {
    // A killed sequence may not reach the callback that clears this flag, and a match waits on it.
    _animating = false;
    _sequence.Kill();
    _swirlTween.Kill();
}

void MahjongCardAnimator::SelectAnimation(bool selected) {
    KillTweens();
    _animating = true;
    Transform& card = GetTransform();
    // A punch cut short leaves the scale off 1, and the next one would start from there.
    card.SetLocalScale(glm::vec3(1));
    _sequence = Tweens::NewSequence();
    if (selected) {
        _sequence.Append(Tweens::PunchScale(card, glm::vec3(0.2f), selectAnimTime, 10, 1))
            .Join(Tweens::MoveY(card, card.Position().y + riseHeight, selectAnimTime))
            .AppendCallback([this] {
                Transform& self = GetTransform();
                // Kept out of the sequence because it repeats forever. The flag below drops once
                // the rise is over, so a wobbling card counts as settled.
                _swirlTween = Tweens::Rotate(self, {0, -swirlAmplitude / 2, 0}, swirlAnimTime)
                                  .Ease(Ease::InOutQuad)
                                  .Yoyo()
                                  .Forever()
                                  .LinkTo(GetObject());
                _animating = false;
            });
    } else {
        // Returns to the height stored in Start, so a drop that interrupts a rise still lands at
        // the right level.
        _sequence.Append(Tweens::MoveY(card, _startY, selectAnimTime))
            .Join(Tweens::Rotate(card, {0, 0, 0}, selectAnimTime))
            .AppendCallback([this] { _animating = false; });
    }
    _sequence.LinkTo(GetObject());
}

void MahjongCardAnimator::CombineInPos(glm::vec3 finalPos) {
    KillTweens();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Move(GetTransform(), finalPos, moveTime).Ease(Ease::OutQuart))
        .AppendCallback([this] { Burst(); })
        .AppendInterval(1)
        .AppendCallback([this] { Destroy(GetObject()); });
    _sequence.LinkTo(GetObject());
}

void MahjongCardAnimator::Burst() {
    const glm::vec3 at = GetTransform().Position();
    if (ParticleEmitter* burst = particles.Get()) burst->PlayDetached(at);
    // Hidden rather than destroyed, since the sequence linked to this object still has its last
    // second to run.
    if (graphic) graphic->SetActive(false);
    if (shadowObject) shadowObject->SetActive(false);
    ProgressionManager::GiveNextReward(at);
}

}  // namespace MahjongGame

/*
 * Moves one jam card: up its column, into the bar, away at the end, or in a shake on the spot.
 * Flights to the bar and away share `_sequence`, which outranks the rest: while it is active,
 * shakes and column moves are ignored. Results are reported on arrival, through `OnCardInSlot`,
 * `SetFree` and `OnCardDestroyed`.
 */
#include "minigames/puzzle/card_jam/card_jam_game_animator.h"

#include "collection/views/completed_card.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/card_jam_slot.h"
#include "minigames/puzzle/card_jam/jam_card.h"

void CardJamGameAnimator::Awake() { _jamCard = GetObject().Get<JamCard>(); }

void CardJamGameAnimator::KillTweens() {
    _sequence.Kill();
    _singleTween.Kill();
    _shakeTween.Kill();
}

void CardJamGameAnimator::Shake() {
    if (_sequence.IsActive()) return;  // a card on its way to the bar is not shaken out of its path
    _shakeTween.Kill();
    Transform& card = GetTransform();
    // A killed shake can leave the card tilted, and the next one would then swing around that
    // tilt.
    card.SetLocalEulerAngles({0, 0, 0});
    _shakeTween = Tweens::ShakeRotation(card, shakeTime, {0, shakeAmplitude, 0}, vibrato, true).LinkTo(GetObject());
}

void CardJamGameAnimator::GoToSlot(CardJamSlot& slot) {
    // Stops a column move still under way, which would pull the card against the jump.
    KillTweens();
    Transform& card = GetTransform();
    card.SetLocalEulerAngles({0, 0, 0});
    Transform& marker = slot.Marker();
    _sequence = Tweens::NewSequence();
    // The card takes on the marker's world position and scale as they are now; a marker that moves
    // later is not followed.
    _sequence.Append(Tweens::Jump(card, marker.Position(), jumpAmount, 1, moveTime))
        .Join(Tweens::Scale(card, marker.LossyScale(), moveTime))
        .AppendCallback([this] {
            if (JamCard* jamCard = _jamCard.Get()) OnCardInSlot.Raise(*jamCard);
        });
    _sequence.LinkTo(GetObject());
}

void CardJamGameAnimator::GoToColumnPos(glm::vec3 localPos, bool interactable) {
    // A card already in flight to the bar keeps its course.
    if (_sequence.IsActive()) return;
    _singleTween.Kill();
    _singleTween = Tweens::LocalMove(GetTransform(), localPos, moveTime)
                       .OnComplete([this, interactable] {
                           // The card is freed only once it has arrived, so the new front card
                           // cannot be taken while it is still sliding.
                           if (JamCard* jamCard = _jamCard.Get()) jamCard->SetFree(interactable);
                       })
                       .LinkTo(GetObject());
}

// Flies the card off, bursts it on arrival and switches its object off a second later. The object
// ends inactive, not destroyed.
void CardJamGameAnimator::GoAwayAndDestroy(glm::vec3 awayPos) {
    KillTweens();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Move(GetTransform(), awayPos, moveTime).Ease(Ease::OutQuart))
        .AppendCallback([this] { Burst(); })
        .AppendInterval(1)
        .AppendCallback([this] { GetObject().SetActive(false); });
    _sequence.LinkTo(GetObject());
}

// Hides the card's graphic and shadow but leaves the object active, since the sequence linked to
// it still has its last second to run. The reward is given once per card, at the spot where it
// burst, and before `OnCardDestroyed` is raised.
void CardJamGameAnimator::Burst() {
    JamCard* card = _jamCard.Get();
    const glm::vec3 at = GetTransform().Position();
    if (card && card->particles) card->particles->PlayDetached(at);
    if (card && card->cardGraphic) card->cardGraphic->GetObject().SetActive(false);
    if (card && card->shadowObject) card->shadowObject->SetActive(false);
    if (CardJamGameState* game = CardJamGameState::Instance()) game->GiveReward(at);
    if (card) OnCardDestroyed.Raise(*card);
}

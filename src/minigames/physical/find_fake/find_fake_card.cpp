/*
 * Joins one copy's face, flaw and movement: `Setup` gives the data to the view and the fake flag
 * to the flaw, while reveals and removals go to the animator. `Awake` has to come before `Setup`,
 * or the face is left unset.
 */
#include "minigames/physical/find_fake/find_fake_card.h"

#include "collection/views/completed_card.h"
#include "engine/scene/object.h"
#include "minigames/physical/find_fake/find_fake_card_animator.h"
#include "minigames/physical/find_fake/find_fake_spot.h"

namespace FindFake {

void FindFakeCard::Awake() {
    _cardGraphic = GetObject().GetInChildren<CompletedCard>(true);
    _animator = GetObject().Get<FindFakeCardAnimator>();
}

void FindFakeCard::Setup(CardData& data, bool isFake) {
    _isFake = isFake;
    cardData = &data;
    if (_cardGraphic) {
        _cardGraphic->Setup(data, 0);
        _cardGraphic->ShowUI(false, false);
    }
    if (Spot) Spot->Setup(isFake, spotRect);
}

void FindFakeCard::RevealCardInPos(float delay, glm::vec3 revealPos) {
    if (_animator) _animator->RevealCardInPos(delay, revealPos);
}

void FindFakeCard::RemoveCard() {
    if (_animator) {
        _animator->RemoveCard(_isFake);
    } else {
        // Without an animator no exit sequence would destroy the copy.
        Destroy(GetObject());
    }
}

}  // namespace FindFake

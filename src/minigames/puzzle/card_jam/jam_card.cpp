/*
 * Keeps a card's links to its column and its slot in step with their links back to it, and passes
 * the motion on to the animator. A card starts in a column through Setup, moves to the bar through
 * SetInSlot and leaves through GoAwayAndDestroy.
 */
#include "minigames/puzzle/card_jam/jam_card.h"

#include "collection/views/completed_card.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_target.h"
#include "minigames/puzzle/card_jam/card_jam_column.h"
#include "minigames/puzzle/card_jam/card_jam_game_animator.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/card_jam_slot.h"

void JamCard::Awake() {
    if (!cardGraphic) cardGraphic = GetObject().GetInChildren<CompletedCard>(true);
    if (!cardAnimator) cardAnimator = GetObject().GetInChildren<CardJamGameAnimator>(true);
    _clickTarget = GetObject().GetInChildren<ClickTarget>(true);
}

// The veil's active flag is the sole record of this state, so a card without a veil object counts
// as free.
bool JamCard::Free() const { return !lockedObj || !lockedObj->ActiveSelf(); }

void JamCard::Setup(CardData& data, CardJamColumn& column) {
    cardData = &data;
    if (cardGraphic) {
        cardGraphic->Setup(data, 0);
        cardGraphic->ShowUI(false, false);
    }
    _column = &column;
    column.AddCard(*this);
}

void JamCard::SetFree(bool free) {
    if (lockedObj) lockedObj->SetActive(!free);
}

void JamCard::SetInteractable(bool interactable) {
    if (_clickTarget) _clickTarget->GetObject().SetActive(interactable);
}

void JamCard::SetInSlot(CardJamSlot& slot) {
    if (CardJamColumn* column = _column.Get()) {
        _column = nullptr;
        column->RemoveCard(*this);
    }
    SetInteractable(false);
    // When cards shift right, a neighbour may already have claimed the old slot. If A moves into
    // B's slot 1 before B moves to slot 2, slot 1 names A and B must not clear it.
    if (CardJamSlot* previous = _slot.Get(); previous && previous->Card.Get() == this) previous->Card = nullptr;
    _slot = &slot;
    slot.Card = this;
    if (cardAnimator) cardAnimator->GoToSlot(slot);
}

void JamCard::SetColumnPos(glm::vec3 localPos, bool interactable) {
    if (cardAnimator) cardAnimator->GoToColumnPos(localPos, interactable);
}

void JamCard::GoAwayAndDestroy(glm::vec3 awayPos) {
    // The slot opens as the flight begins, not when the card is gone.
    if (CardJamSlot* slot = _slot.Get(); slot && slot->Card.Get() == this) slot->Card = nullptr;
    _slot = nullptr;
    if (cardAnimator) cardAnimator->GoAwayAndDestroy(awayPos);
}

void JamCard::OnClick() {
    if (!Free()) {
        OnLockedCardSelected.Raise();
        if (cardAnimator) cardAnimator->Shake();
        return;
    }
    OnUnlockedCardSelected.Raise(*this);
    if (CardJamGameState* game = CardJamGameState::Instance()) game->ClickCard(*this);
}

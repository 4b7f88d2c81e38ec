/*
 * Fills the view before raising OnCreated, so listeners meet a card that is already drawn.
 */
#include "minigames/physical/jigsaw/jumbo_card.h"

#include "collection/views/completed_card.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"

namespace JigsawGame {

void JumboCard::Start() {
    if (view && cardData) {
        view->Setup(*cardData, 0);
        view->ShowUI(false, false);
    }
    OnCreated.Raise(*this);
    if (!confettiVFX) return;
    Object& confetti = confettiVFX->GetObject();
    // Moved up to the card's parent, so destroying the card does not take the confetti with it.
    confetti.SetParent(GetObject().Parent());
    confetti.SetActive(true);
    confettiVFX->Play();
}

}  // namespace JigsawGame

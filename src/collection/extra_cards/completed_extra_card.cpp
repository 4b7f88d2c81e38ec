/*
 * Fills the card's face and art, then arms a one-shot subscription that restarts the particle
 * effect matching its data.
 */
#include "collection/extra_cards/completed_extra_card.h"

#include "collection/extra_cards/completed_extra_card_ui.h"
#include "collection/extra_cards/extra_card_graphic.h"
#include "engine/particles/particle_component.h"

namespace ExtraCards {

void CompletedExtraCard::SetData(Data::ExtraCardData* data) {
    if (!data) return;
    cardData = data;
    if (ui) ui->Setup(*data);
    if (graphic) graphic->Setup(data);
    // Removing first keeps a repeated SetData from subscribing the card twice.
    OnCardRevealed.Remove(this, &CompletedExtraCard::PlayVfx);
    OnCardRevealed.Add(this, &CompletedExtraCard::PlayVfx);
}

void CompletedExtraCard::PlayVfx(CompletedExtraCard&) {
    OnCardRevealed.Remove(this, &CompletedExtraCard::PlayVfx);
    // Cards without an entry, or with an empty one, are revealed without an effect.
    const auto found = vfxDictionary.find(cardData);
    if (found != vfxDictionary.end() && found->second) found->second->Restart();
}

}  // namespace ExtraCards

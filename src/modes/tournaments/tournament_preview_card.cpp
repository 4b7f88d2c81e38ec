/*
 * Shows one deck entry and turns a tap on it into a change of the player's deck. `Setup` stores
 * the entry and two flags; a tap then works out from the live deck which button to offer and opens
 * the card's details. Pressing that button comes back to `EquipCard` or `UnEquipCard`, which edits
 * the deck and raises `OnEquipChanged`.
 */
#include "modes/tournaments/tournament_preview_card.h"

#include <optional>

#include "battle/card_details/card_infos_ui.h"
#include "collection/views/card_preview_ui.h"
#include "core/l10n/l10n.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "modes/tournaments/card_deck.h"

namespace Tournaments {

namespace {

CardDeck& Deck() { return Tournaments::PlayerDeck(); }

/// The card's details, with the button that puts it into the deck or takes it out when one is offered.
void OpenDetails(TournamentPreviewCard& preview, std::optional<TournamentPreviewCard::DetailsButton> button) {
    const TournamentBattle::DeckCardData& entry = preview.Entry();
    // The button handlers run later, when the details are open, so they hold a `Ref` and test it
    // before calling back into this preview.
    Ref<TournamentPreviewCard> card(preview);
    if (button == TournamentPreviewCard::DetailsButton::UnEquip)
        CardInfosUI::SetButton(CardInfosUI::ButtonType::Red, L10n::S().unEquip, [card] {
            if (card) card->UnEquipCard();
        });
    else if (button == TournamentPreviewCard::DetailsButton::Equip)
        CardInfosUI::SetButton(CardInfosUI::ButtonType::Green, L10n::S().equip, [card] {
            if (card) card->EquipCard();
        });
    CardInfosUI::ShowCard(*entry.cardData, entry.upgradesAmount, nullptr);
}

}  // namespace

void TournamentPreviewCard::Awake() {
    if (button) button->OnClick.Add(this, &TournamentPreviewCard::OnClick);
}

void TournamentPreviewCard::Setup(const TournamentBattle::DeckCardData& entry, bool interactable, bool showFullGraphic,
                                  bool showButton) {
    // The entry is kept as a copy, so taps and `OfferedButton` do not depend on the caller's list
    // staying alive.
    _entry = entry;
    _interactable = interactable;
    _showButton = showButton;
    const bool hasCard = entry.cardData != nullptr;
    if (cardPreview) {
        cardPreview->GetObject().SetActive(hasCard);
        if (hasCard) cardPreview->SetData(entry.cardData, entry.upgradesAmount);
    }
    if (emptySlot) emptySlot->SetActive(!hasCard);
    if (darkOverlay) darkOverlay->SetActive(!showFullGraphic);
    if (button) button->SetInteractable(interactable && hasCard);
    // Shows the preview again if it was hidden, so one preview can be set up repeatedly.
    SetActive(true);
}

void TournamentPreviewCard::SetActive(bool active) { GetObject().SetActive(active); }

void TournamentPreviewCard::OnClick() {
    CardData* card = _entry.cardData;
    if (!_interactable || !card) return;
    OpenDetails(*this, OfferedButton());
}

std::optional<TournamentPreviewCard::DetailsButton> TournamentPreviewCard::OfferedButton() const {
    if (!_showButton || !_entry.cardData) return std::nullopt;
    // Tested before the deck's size, so a full deck still lets its own cards out. With a limit of
    // 6 and 6 cards in, a deck card gets unequip and another card gets nothing; with 5 in, that
    // other card gets equip.
    if (Deck().Contains(*_entry.cardData)) return DetailsButton::UnEquip;
    if (Deck().Count() >= CardDeck::DeckCards()) return std::nullopt;
    return DetailsButton::Equip;
}

void TournamentPreviewCard::EquipCard() {
    if (!_entry.cardData) return;
    Deck().AddCard(*_entry.cardData);
    // Raised after the deck has been edited, so listeners that read the deck see its new content;
    // `UnEquipCard` keeps the same order.
    OnEquipChanged.Raise(true);
}

void TournamentPreviewCard::UnEquipCard() {
    if (!_entry.cardData) return;
    Deck().RemoveCard(*_entry.cardData);
    OnEquipChanged.Raise(false);
}

}  // namespace Tournaments

#include "modes/tournaments/tournament_preview_card.h"

#include <optional>

#include "collection/views/card_preview_ui.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "modes/tournaments/card_deck.h"

namespace Tournaments {

namespace {

CardDeck& Deck() { return SaveLoadManager::Instance().tournamentsSave.PlayerDeck(); }

// The card-details overlay joins here once it is built.
void OpenDetails(TournamentPreviewCard&, std::optional<TournamentPreviewCard::DetailsButton>) {}

}  // namespace

void TournamentPreviewCard::Awake() {
    if (button) button->OnClick.Add(this, &TournamentPreviewCard::OnClick);
}

void TournamentPreviewCard::Setup(const TournamentBattle::DeckCardData& entry, bool interactable, bool showFullGraphic,
                                  bool showButton) {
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
    if (Deck().Contains(*_entry.cardData)) return DetailsButton::UnEquip;
    if (Deck().Count() >= CardDeck::DeckCards()) return std::nullopt;
    return DetailsButton::Equip;
}

void TournamentPreviewCard::EquipCard() {
    if (_entry.cardData) Deck().AddCard(*_entry.cardData);
}

void TournamentPreviewCard::UnEquipCard() {
    if (_entry.cardData) Deck().RemoveCard(*_entry.cardData);
}

}  // namespace Tournaments

#pragma once

#include <optional>

#include "battle/deck_card_data.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class CardPreviewUI;
class Object;

namespace Tournaments {

/// The small card of a deck row or the deck-building grid. It shows an entry's card with its upgrades, an empty-slot
/// marker for an entry without a card, and a dimming overlay when it should not stand out. A tap, when interactable,
/// opens the card's details: with an equip button for a card the deck lacks and has room for, an unequip button for
/// a deck card, and none when the deck is full or the preview offers no button. An empty slot ignores taps.
class TournamentPreviewCard : public Component {
public:
    /// The whole card; pressed like any button.
    Ref<Button> button;
    Ref<CardPreviewUI> cardPreview;
    Ref<Object> emptySlot;
    Ref<Object> darkOverlay;

    /// A card was put into the deck (true) or taken out of it from its details.
    static inline Event<bool> OnEquipChanged;

    /// The button the card details offer for this card.
    enum class DetailsButton { Equip, UnEquip };

    void Setup(const TournamentBattle::DeckCardData& entry, bool interactable, bool showFullGraphic, bool showButton);
    void SetActive(bool active);
    void EquipCard();
    void UnEquipCard();

    const TournamentBattle::DeckCardData& Entry() const { return _entry; }
    bool Interactable() const { return _interactable; }
    /// Equip for a card the deck lacks and has room for, unequip for a deck card; none when the deck is full or this
    /// preview offers no button.
    std::optional<DetailsButton> OfferedButton() const;
    CardPreviewUI* GetCardPreviewUI() const { return cardPreview.Get(); }

private:
    void Awake() override;
    void OnClick();

    TournamentBattle::DeckCardData _entry;
    bool _interactable = false;
    bool _showButton = false;
};

}  // namespace Tournaments

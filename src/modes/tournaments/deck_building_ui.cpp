/*
 * Runs the deck-building screen as a view over the player's deck, which it does not copy as its
 * own state. The buttons change the deck, the deck raises OnDeckChanged, and Refresh redraws the
 * slots and the grid from it. UpdateCollection decides the order and the height of the grid, while
 * UpdateVisibleCards places a fixed pool of previews over the rows in view. Scrolling runs the
 * second step alone, so it relies on the list, deck count and card size left by the earlier steps.
 */
#include "modes/tournaments/deck_building_ui.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "core/services/util/stable_sort.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/tournament_preview_card.h"

namespace Tournaments {

namespace {

using TournamentBattle::DeckCardData;

CardDeck& Deck() { return Tournaments::PlayerDeck(); }

int PlayerPower(const CollectionRules& rules, const CardData& card) {
    return card.GetRealPower(rules.GetCardUpgradesAmount(&card));
}

/// Strongest first; equals keep their order.
void SortStrongestFirst(const CollectionRules& rules, std::vector<CardData*>& cards) {
    StableSortBy(cards, [&](const CardData* card) { return -PlayerPower(rules, *card); });
}

RectLayout& Layout(Object& object) { return object.transform.Layout(); }

}  // namespace

void DeckBuildingUI::Awake() {
    // The duplicate returns before it subscribes or builds previews, so the first screen stays the
    // one in charge.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    if (closeButton) closeButton->OnClick.Add(this, &DeckBuildingUI::Close);
    // AutoDeck has a default argument, which a plain member pointer could not supply, hence the
    // lambda.
    if (autoDeckButton) autoDeckButton->OnClick.Add(this, [this] { AutoDeck(); });
    if (clearDeckButton) clearDeckButton->OnClick.Add(this, &DeckBuildingUI::ClearDeck);
    for (int i = 0; i < PoolSize && cardTemplate && gridContainer; ++i) {
        TournamentPreviewCard& preview = cardTemplate(*gridContainer);
        RectLayout& layout = Layout(preview.GetObject());
        // Both anchors sit at the container's lower left corner, so the positions set in
        // UpdateVisibleCards are measured from there.
        layout.anchorMin = layout.anchorMax = {0, 0};
        // The first preview gives the cell size for the whole grid. The top padding is counted
        // into the height, so a card 200 high after scaling makes a cell of 225.
        if (i == 0) {
            const glm::vec3 scale = preview.GetObject().transform.LocalScale();
            _cardWidth = layout.sizeDelta.x * scale.x;
            _cardHeight = layout.sizeDelta.y * scale.y + TopPadding;
        }
        preview.SetActive(false);
        _gridPreviews.emplace_back(&preview);
    }
    if (scrollRect) scrollRect->OnValueChanged.Add(this, &DeckBuildingUI::OnScroll);
    CardDeck::OnDeckChanged.Add(this, &DeckBuildingUI::Refresh);
    GetObject().SetActive(false);
}

// Runs from both OnDestroy and the destructor, so it must bear being called twice. The event is
// static and outlives the screen, so a handler left behind would be called on a dead object. The
// comparison keeps a destroyed duplicate from clearing the real instance.
void DeckBuildingUI::Release() {
    CardDeck::OnDeckChanged.RemoveAll(this);
    if (_instance == this) _instance = nullptr;
}

void DeckBuildingUI::Open() {
    // Activation has to come before Refresh, which does nothing on an inactive screen. This call
    // also catches up with deck changes made while the screen was closed.
    GetObject().SetActive(true);
    Refresh();
    OnDeckBuildingUI.Raise(true);
}

void DeckBuildingUI::Close() {
    GetObject().SetActive(false);
    if (preMatchScreen) preMatchScreen->SetActive(true);
    OnDeckBuildingUI.Raise(false);
}

void DeckBuildingUI::AutoDeck(std::optional<int> cardsAmount) { Deck().PlayerAutoDeck(cardsAmount); }

void DeckBuildingUI::ClearDeck() { Deck().ClearDeck(); }

// Previews are filled from the first row in view, so this is the top left card on show, not
// necessarily the first in the whole list.
TournamentPreviewCard* DeckBuildingUI::FirstCollectionCard() const {
    for (const auto& preview : _gridPreviews)
        if (preview && preview->GetObject().ActiveSelf()) return preview.Get();
    return nullptr;
}

Object* DeckBuildingUI::CloseButtonObject() const { return closeButton ? &closeButton->GetObject() : nullptr; }

void DeckBuildingUI::Refresh() {
    if (!GetObject().ActiveSelf()) return;
    SetPlayerDeck();
    UpdateCollection();
}

void DeckBuildingUI::SetPlayerDeck() {
    const std::vector<DeckCardData> deck = Deck().Cards();
    for (int i = 0; i < CardDeck::DeckCards() && cardTemplate && playerDeckContainer; ++i) {
        const size_t slot = static_cast<size_t>(i);
        // Slot previews are created the first time they are needed and reused by later refreshes.
        if (_deckPreviews.size() <= slot) _deckPreviews.emplace_back(&cardTemplate(*playerDeckContainer));
        // Slots past the end of the deck are set up with a null card, which also wipes a card that
        // has since left the deck.
        _deckPreviews[slot]->Setup(slot < deck.size() ? deck[slot] : DeckCardData{nullptr, -1, nullptr}, true, true,
                                   true);
    }
    const int power = std::accumulate(deck.begin(), deck.end(), 0,
                                      [](int sum, const DeckCardData& entry) { return sum + entry.RealPower(); });
    if (powerLabel) powerLabel->SetText(std::to_string(power));
}

void DeckBuildingUI::UpdateCollection() {
    const CollectionRules rules = CollectionRules::Current();
    std::vector<DeckCardData> entries = Deck().Cards();
    StableSortBy(entries, [](const DeckCardData& entry) { return -entry.RealPower(); });
    std::vector<CardData*> deckCards;
    for (const DeckCardData& entry : entries)
        if (std::ranges::find(deckCards, entry.cardData) == deckCards.end()) deckCards.push_back(entry.cardData);
    std::vector<CardData*> others;
    // Cards already in the deck or already listed are passed over, so the grid shows a card once.
    for (CardData* card : rules.GetAllCardsForDeckBuilding())
        if (std::ranges::find(deckCards, card) == deckCards.end() && std::ranges::find(others, card) == others.end())
            others.push_back(card);
    SortStrongestFirst(rules, others);
    _allCards = others;
    _allCards.insert(_allCards.end(), deckCards.begin(), deckCards.end());
    _deckCount = static_cast<int>(deckCards.size());
    if (gridContainer) {
        // A part-filled last row counts as a whole one: 9 cards in 4 columns need 3 rows.
        const float rows = std::ceil(static_cast<float>(_allCards.size()) / static_cast<float>(columns));
        Layout(*gridContainer).sizeDelta.y = rows * (verticalSpacing + _cardHeight) + 120;
    }
    UpdateVisibleCards();
}

void DeckBuildingUI::UpdateVisibleCards() {
    if (!gridContainer) return;
    const CollectionRules rules = CollectionRules::Current();
    const glm::vec2 content = gridContainer->transform.Size();
    const float rowHeight = _cardHeight + verticalSpacing;
    // Clamping keeps an overscroll past the top from giving a negative row, and with it a negative
    // index into the list.
    const float offset = std::clamp(Layout(*gridContainer).anchoredPosition.y, 0.f, content.y);
    const int firstRow = static_cast<int>(std::floor(offset / rowHeight));
    const float columnsWidth =
        static_cast<float>(columns) * _cardWidth + static_cast<float>(columns - 1) * horizontalSpacing;
    // Centre of the first column, with the block of columns centred in the container. For a width
    // of 1000, cards 200 wide and gaps of 30, the block is 890 wide, so the centres start at 155
    // and go on at 385.
    const float left = (content.x - columnsWidth) / 2 + _cardWidth / 2;
    const int count = static_cast<int>(_allCards.size());
    for (int k = 0; k < static_cast<int>(_gridPreviews.size()); ++k) {
        TournamentPreviewCard& preview = *_gridPreviews[static_cast<size_t>(k)];
        // Previews start at the first visible row: with 4 columns and firstRow 2, preview 0 shows
        // card 8, and the pool of 20 covers 5 rows.
        const int index = firstRow * columns + k;
        if (index >= count) {
            preview.SetActive(false);
            continue;
        }
        CardData* card = _allCards[static_cast<size_t>(index)];
        // The deck's cards form the tail of the list. With 9 cards and 3 in the deck, indices 0 to
        // 5 are bright and 6 to 8 dimmed.
        const bool bright = index < count - _deckCount;
        preview.Setup({card, rules.GetCardUpgradesAmount(card), nullptr}, bright, bright, true);
        Layout(preview.GetObject()).anchoredPosition = {
            left + (_cardWidth + horizontalSpacing) * static_cast<float>(index % columns),
            content.y - _cardHeight / 2 - TopPadding - rowHeight * static_cast<float>(index / columns)};
    }
}

}  // namespace Tournaments

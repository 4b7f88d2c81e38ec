#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class CardData;
class Label;
class Object;
class ScrollRect;

namespace Tournaments {

class TournamentPreviewCard;

/// The deck-building screen, opened from the pre-match screen: the deck's slots in a row on top with the deck's
/// power, the player's deck-building cards in a scrolling grid below (cards outside the deck first, strongest first,
/// then the deck's own cards dimmed), and buttons to fill the deck, clear it and close. Tapping a card opens its
/// details with equip or unequip. The grid re-uses `PoolSize` previews as it scrolls. It follows every change of the
/// deck. `OnDeckBuildingUI` is raised with true on opening and false on closing. Created inactive; a second copy
/// destroys its own object. Main thread only.
class DeckBuildingUI : public Component {
public:
    static constexpr int PoolSize = 20;
    static constexpr float TopPadding = 25;

    static inline Event<bool> OnDeckBuildingUI;

    /// Builds one preview card under a container.
    std::function<TournamentPreviewCard&(Object& container)> cardTemplate;
    Ref<Object> playerDeckContainer;
    Ref<Object> gridContainer;
    Ref<Button> closeButton, autoDeckButton, clearDeckButton;
    Ref<Label> powerLabel;
    Ref<ScrollRect> scrollRect;
    /// The pre-match screen's object, shown again on closing.
    Ref<Object> preMatchScreen;
    int columns = 4;
    float horizontalSpacing = 30;
    float verticalSpacing = 40;

    ~DeckBuildingUI() override { Release(); }
    static DeckBuildingUI* Instance() { return _instance; }

    void Open();
    void Close();
    void AutoDeck(std::optional<int> cardsAmount = std::nullopt);
    void ClearDeck();

    TournamentPreviewCard* FirstCollectionCard() const;
    Object* PlayerDeckPreview() const { return playerDeckContainer.Get(); }
    Object* CloseButtonObject() const;
    ScrollRect* GetScrollRect() const { return scrollRect.Get(); }

    /// What the grid lists, in order.
    const std::vector<CardData*>& GridCards() const { return _allCards; }
    const std::vector<Ref<TournamentPreviewCard>>& GridPreviews() const { return _gridPreviews; }
    const std::vector<Ref<TournamentPreviewCard>>& DeckPreviews() const { return _deckPreviews; }

private:
    void Awake() override;
    void OnDestroy() override { Release(); }
    void Release();
    void Refresh();
    void SetPlayerDeck();
    void UpdateCollection();
    void UpdateVisibleCards();
    void OnScroll(glm::vec2) { UpdateVisibleCards(); }

    static inline DeckBuildingUI* _instance = nullptr;
    std::vector<Ref<TournamentPreviewCard>> _deckPreviews, _gridPreviews;
    std::vector<CardData*> _allCards;
    int _deckCount = 0;
    float _cardWidth = 0, _cardHeight = 0;
};

}  // namespace Tournaments

#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class Transform;

namespace FindFake {

class FindFakeCard;
class FindFakeSpot;

/// The face-down deck of a find-the-fake level: the copies of every card of the level, one fake among each card's
/// copies, stacked so that the last card's copies lie on top. It deals one group at a time into a row, face up, and
/// says when the group has landed (`CardsShown`, with the fake's flaw). Cards are its children: a copy is in the
/// deck, then on show, then leaving (in neither list) until its animation destroys it.
class FindFakeDeck : public Component {
public:
    /// Seconds between the landing of the last copy of a group and `CardsShown`.
    static constexpr float ShownDelay = 1;

    std::function<void(FindFakeSpot* spot)> CardsShown;
    std::function<FindFakeCard&(Object& parent)> cardPrefab;

    /// Stacks `duplicatesAmount` + 1 copies of each card; a negative amount stacks none.
    void BuildDeck(const std::vector<CardData*>& cardDataList, int duplicatesAmount);
    /// Deals the top group into a row centred on `scanCenterTrans`, the first copy leftmost and first to fly.
    void ShowNextCards(const Transform& scanCenterTrans);
    /// Sends the group on show away.
    void RemoveCurrentCards();
    /// Destroys every copy still in the deck or on show.
    void RemoveAllCards();
    bool IsEmpty() const { return _cards.empty(); }

    const std::vector<Ref<FindFakeCard>>& Cards() const { return _cards; }
    const std::vector<Ref<FindFakeCard>>& CurrentCards() const { return _currentCards; }
    int Duplicates() const { return _duplicates; }
    float StartX() const { return _startX; }

    /// The spacings and the stagger, as authored; taken when the deck is built.
    struct Spacing {
        float deckSpacing = 0.3f, scanSpacing = 3, showCardDelay = 0.5f;
    };

private:
    Spacing _settings;
    std::vector<Ref<FindFakeCard>> _cards;
    std::vector<Ref<FindFakeCard>> _currentCards;
    int _duplicates = 0;
    float _startX = 0;
};

}  // namespace FindFake

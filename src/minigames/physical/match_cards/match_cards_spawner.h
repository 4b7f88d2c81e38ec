#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class Object;

namespace MatchCardsGame {

class MatchCardsLogic;

/// Lays two copies of each card of a level into one pile, dropped over the spawn area beside it (a
/// `PhysicCardsSpawnerArea` on the same object). Cards are made under `parent`, named "Card C.K" by the card's place
/// in the level and the copy, as a player tells them apart by their picture.
class MatchCardsSpawner : public Component {
public:
    /// Builds one card under the given parent.
    std::function<MatchCardsLogic&(Object& parent)> cardPrefab;

    /// Two cards a card, twins next to each other, in the cards' order.
    std::vector<Ref<MatchCardsLogic>> SpawnCards(const std::vector<CardData*>& packCards, Object& parent) const;
};

}  // namespace MatchCardsGame

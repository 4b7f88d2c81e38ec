#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class Object;

namespace JigsawGame {

class CardLogic;

/// Cuts each card of a level into its four quarter pieces and drops them all, mixed, over the spawn area beside it
/// (a `PhysicCardsSpawnerArea` on the same object). Pieces are made under `parent`, named "Piece C.Q" by the card's
/// place in the level and the quarter, as a player tells them apart by their picture.
class JigsawCardSpawner : public Component {
public:
    /// Builds one piece under the given parent.
    std::function<CardLogic&(Object& parent)> cardPrefab;

    /// Four pieces a card, quarters 0 to 3, in the cards' order.
    std::vector<Ref<CardLogic>> SpawnCards(const std::vector<CardData*>& packCards, Object& parent) const;
};

}  // namespace JigsawGame

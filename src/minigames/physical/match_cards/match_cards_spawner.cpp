/*
 * Builds the level's pairs through `cardPrefab`, sets each card up, then passes all their objects
 * to the spawn area in one go.
 */
#include "minigames/physical/match_cards/match_cards_spawner.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/physical/match_cards/match_cards_logic.h"

namespace MatchCardsGame {

// Three cards give six objects in the order 0.0, 0.1, 1.0, 1.1, 2.0, 2.1. Twins share one
// `CardData` pointer, which is how `AddCardToTarget` recognises them, and no entry may be null.
std::vector<Ref<MatchCardsLogic>> MatchCardsSpawner::SpawnCards(const std::vector<CardData*>& packCards,
                                                                Object& parent) const {
    std::vector<Ref<MatchCardsLogic>> cards;
    std::vector<Object*> objects;
    if (!cardPrefab) return cards;
    for (size_t c = 0; c < packCards.size(); ++c)
        for (int copy = 0; copy < 2; ++copy) {
            MatchCardsLogic* card = nullptr;
            World::Current().Build([&] { card = &cardPrefab(parent); });
            card->GetObject().name = "Card " + std::to_string(c) + "." + std::to_string(copy);
            card->Setup(*packCards[c]);
            cards.emplace_back(*card);
            objects.push_back(&card->GetObject());
        }
    // Without an area the cards are still returned, left where the prefab put them.
    if (const auto* area = GetObject().Get<PhysicCardsSpawnerArea>()) area->SpawnCards(objects);
    return cards;
}

}  // namespace MatchCardsGame

/*
 * Builds four pieces for each card under the given parent, marks each with its card and quarter,
 * then hands the whole batch to the spawn area to be placed.
 */
#include "minigames/physical/jigsaw/jigsaw_card_spawner.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/physical/jigsaw/card_logic.h"

namespace JigsawGame {

std::vector<Ref<CardLogic>> JigsawCardSpawner::SpawnCards(const std::vector<CardData*>& packCards,
                                                          Object& parent) const {
    std::vector<Ref<CardLogic>> pieces;
    std::vector<Object*> objects;
    if (!cardPrefab) return pieces;
    for (size_t c = 0; c < packCards.size(); ++c)
        for (int quarter = 0; quarter < 4; ++quarter) {
            CardLogic* piece = nullptr;
            // The lambda must have run by the time Build returns, since the next line uses the
            // pointer it sets.
            World::Current().Build([&] { piece = &cardPrefab(parent); });
            piece->GetObject().name = "Piece " + std::to_string(c) + "." + std::to_string(quarter);
            piece->cardData = packCards[c];
            piece->index = quarter;
            pieces.emplace_back(*piece);
            objects.push_back(&piece->GetObject());
        }
    // Without an area the pieces are still returned, left where the prefab put them.
    if (const auto* area = GetObject().Get<PhysicCardsSpawnerArea>()) area->SpawnCards(objects);
    return pieces;
}

}  // namespace JigsawGame

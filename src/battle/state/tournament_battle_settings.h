#pragma once

#include <vector>

#include "engine/data/resources.h"

class CardData;

namespace TournamentBattle {

class TournamentBattleTutorialData;

/// The battle's authored settings, reached as `GameDesign::TournamentBattle` and `TournamentBattleState::Settings`.
/// Read-only at run time. The battle is built for three ground slots a side: the tutorial addresses slots 0 to 2,
/// the slot layout centres at most three a row and the opponent weighs a slot's neighbours.
class TournamentBattleSettings : public Asset {
public:
    /// A full battle deck; the modes fill decks to it and the debug flow wants test decks at least this long.
    int deckCards = 6;
    int groundCards = 2;
    /// The decks of the designers' debug battle, drawn in order.
    std::vector<CardData*> testingPlayerDeck;
    std::vector<CardData*> testingOpponentDeck;
    TournamentBattleTutorialData* TournamentBattleTutorialData = nullptr;

    void Fields(Archive& archive) override;
};

}  // namespace TournamentBattle

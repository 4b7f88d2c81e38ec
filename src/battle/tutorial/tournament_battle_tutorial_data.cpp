/*
 * Maps the scripted battle's asset, both decks and the list of steps, to an archive and turns the
 * card lists into deck entries. Steps reach the driver and its overlay through Ctx and UI.
 */
#include "battle/tutorial/tournament_battle_tutorial_data.h"

#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tournament_battle_tutorial_ui.h"
#include "collection/catalogue/card_data.h"

namespace TournamentBattle {

namespace {

std::vector<DeckCardData> Entries(const std::vector<CardData*>& cards) {
    std::vector<DeckCardData> deck;
    // No upgrade and no perk is exactly what ScriptApplies demands of a deck, so these lists pass
    // its comparison.
    for (CardData* card : cards) deck.emplace_back(card, 0, nullptr);
    return deck;
}

}  // namespace

void TournamentBattleTutorialPhase::Fields(Archive& archive) {
    archive("message", message);
    archive("messageBoxOffset", messageBoxOffset);
}

// Precondition: the driver is awake and its UI is set whenever a step calls this or UI below.
TournamentBattleTutorial& TournamentBattleTutorialPhase::Ctx() { return *TournamentBattleTutorial::Instance(); }

TournamentBattleTutorialUI& TournamentBattleTutorialPhase::UI() { return *Ctx().UI; }

TournamentBattleTutorialData::TournamentBattleTutorialData() = default;
TournamentBattleTutorialData::~TournamentBattleTutorialData() = default;

std::vector<DeckCardData> TournamentBattleTutorialData::PlayerDeck() const { return Entries(playerDeck); }

std::vector<DeckCardData> TournamentBattleTutorialData::OpponentDeck() const { return Entries(opponentDeck); }

void TournamentBattleTutorialData::Fields(Archive& archive) {
    archive("playerDeck", playerDeck);
    archive("opponentDeck", opponentDeck);
    archive("phases", phases);
}

}  // namespace TournamentBattle

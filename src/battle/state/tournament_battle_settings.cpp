/*
 * Passes each battle setting to the archive under a fixed key.
 */
#include "battle/state/tournament_battle_settings.h"

#include "battle/tutorial/tournament_battle_tutorial_data.h"
#include "collection/catalogue/card_data.h"

namespace TournamentBattle {

void TournamentBattleSettings::Fields(Archive& archive) {
    archive("deckCards", deckCards);
    archive("groundCards", groundCards);
    archive("testingPlayerDeck", testingPlayerDeck);
    archive("testingOpponentDeck", testingOpponentDeck);
    // Inside this class the name means the pointer member, which hides the class of the same name.
    archive("TournamentBattleTutorialData", TournamentBattleTutorialData);
}

}  // namespace TournamentBattle

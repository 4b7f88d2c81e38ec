/*
 * Reads both powers at the entry's own upgrade level; an entry without a card counts as 0.
 */
#include "battle/deck_card_data.h"

#include "collection/catalogue/card_data.h"

namespace TournamentBattle {

int DeckCardData::RealPower() const { return cardData ? cardData->GetRealPower(upgradesAmount) : 0; }

int DeckCardData::PurePower() const { return cardData ? cardData->GetPurePower(upgradesAmount) : 0; }

}  // namespace TournamentBattle

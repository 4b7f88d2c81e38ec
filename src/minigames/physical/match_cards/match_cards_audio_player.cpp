/*
 * Ties four static events of the match-cards table to one clip each through PlayOn, so the code
 * that raises them needs no reference to this player.
 */
#include "minigames/physical/match_cards/match_cards_audio_player.h"

#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/match_cards/match_cards_logic.h"
#include "minigames/physical/match_cards/match_cards_physic.h"

void MatchCardsAudioPlayer::Awake() {
    PlayOn(MatchCardsGame::MatchCardsPhysic::OnBeginDrag, pickUpAudio);
    PlayOn(MatchCardsGame::MatchCardsLogic::CardOnTarget, cardOnTargetAudio);
    PlayOn(MatchCardsGameState::OnMatchOk, matchOkAudio);
    PlayOn(MatchCardsGameState::OnMatchFail, matchFailAudio);
}

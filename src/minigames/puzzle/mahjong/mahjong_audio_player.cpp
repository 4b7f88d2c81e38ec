/*
 * Binds three mahjong game events to their sounds once, on waking; PlayOn does the rest.
 */
#include "minigames/puzzle/mahjong/mahjong_audio_player.h"

#include "minigames/puzzle/mahjong/mahjong_game_state.h"

void MahjongAudioPlayer::Awake() {
    PlayOn(MahjongGameState::OnCardSelected, cardSelectedAudio);
    PlayOn(MahjongGameState::OnCardsDeselected, cardsDeselectedAudio);
    PlayOn(MahjongGameState::OnMatch, matchAudio);
}

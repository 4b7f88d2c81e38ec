/*
 * Binds the table's sounds to static events of the state and the cards, needing no instance of
 * either.
 */
#include "minigames/puzzle/sort/sort_audio_player.h"

#include "minigames/puzzle/sort/sort_game_card.h"
#include "minigames/puzzle/sort/sort_game_state.h"

void SortAudioPlayer::Awake() {
    PlayOn(SortGameState::OnStackSelected, stackSelectedAudio);
    PlayOn(SortGameState::OnCardsMoved, cardsMovedAudio);
    PlayOn(SortGameCard::OnDestroyed, cardDestroyedAudio);
}

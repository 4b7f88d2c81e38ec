/*
 * Binds the three-card game's static events to clips once, on waking; the reveal needs its own
 * handler because its clip depends on whether the card is new, and a missing jingle is simply not
 * played.
 */
#include "minigames/physical/three_card/three_card_game_audio_player.h"

#include "minigames/physical/three_card/three_card_game_card.h"
#include "minigames/physical/three_card/three_card_game_state.h"

void ThreeCardGameAudioPlayer::Awake() {
    PlayOn(ThreeCardGame::ThreeCardGameCard::OnCardPlaced, placeAudio);
    PlayOn(ThreeCardGameState::OnCardsShuffle, shuffleAudio);
    PlayOn(ThreeCardGameState::OnCardSelected, selectAudio);
    ThreeCardGameState::OnCardRevealed.Add(this, [this](bool isNew, CardData&) {
        if (const Audio::Data::AudioData* jingle = isNew ? superJingleAudio : jingleAudio)
            Audio::AudioManager::Play(*jingle);
    });
}

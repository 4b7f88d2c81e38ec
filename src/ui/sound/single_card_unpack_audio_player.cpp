/*
 * Ties the three stages of a single-card opening, from first cut to reveal, to their sounds.
 */
#include "ui/sound/single_card_unpack_audio_player.h"

#include "packs/single_card/single_card_unpack_state.h"

void SingleCardUnpackAudioPlayer::Awake() {
    PlayOn(SingleCardUnpackState::OnPackOpening, packPlasticFlap);
    PlayOn(SingleCardUnpackState::OnPackGoesAway, packPlasticOpened);
    PlayOn(SingleCardUnpackState::OnCardRevealed, singleCardSound);
}

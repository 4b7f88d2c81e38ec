/*
 * Plays the replacement sound whenever the deck offer reports a replaced card.
 */
#include "ui/sound/auto_inclusion_in_deck_audio_player.h"

#include "battle/deck_inclusion/auto_inclusion_deck_ui.h"

void AutoInclusionInDeckAudioPlayer::Awake() { PlayOn(AutoInclusionDeckUI::OnCardReplaced, cardReplaceAudio); }

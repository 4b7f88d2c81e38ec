/*
 * Ties the jingle to the transition's logo event on waking.
 */
#include "ui/sound/transition_ui_audio_player.h"

#include "ui/transitions/transition_ui.h"

void TransitionUIAudioPlayer::Awake() { PlayOn(TransitionUI::OnLogoShown, jingleAudio); }

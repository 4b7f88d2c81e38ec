/*
 * Plays the tab sound whenever a tab button reports a successful opening.
 */
#include "ui/sound/tab_bar_audio_player.h"

#include "ui/tab_bar/tab_bar_button.h"

void TabBarAudioPlayer::Awake() { PlayOn(TabBarTool::TabBarButton::OnTabOpenSuccess, tabButtonAudio); }

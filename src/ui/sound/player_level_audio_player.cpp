/*
 * Ties the level bar's spawn and collect events to their sounds.
 */
#include "ui/sound/player_level_audio_player.h"

#include "ui/level/player_level_ui.h"

void PlayerLevelAudioPlayer::Awake() {
    PlayOn(PlayerLevelUI::OnSpawn, plSpawnAudio);
    PlayOn(PlayerLevelUI::OnCollected, plCollectAudio);
}

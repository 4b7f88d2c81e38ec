#include "ui/sound/player_level_audio_player.h"

#include "core/services/audio/audio_manager.h"
#include "ui/level/player_level_ui.h"

void PlayerLevelAudioPlayer::Awake() {
    PlayerLevelUI::OnSpawn.Add(this, [this] {
        if (plSpawnAudio) Audio::AudioManager::Play(*plSpawnAudio);
    });
    PlayerLevelUI::OnCollected.Add(this, [this] {
        if (plCollectAudio) Audio::AudioManager::Play(*plCollectAudio);
    });
}

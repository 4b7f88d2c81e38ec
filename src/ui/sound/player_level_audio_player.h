#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The level bar's sounds: as a spray of experience icons starts and as each lands.
class PlayerLevelAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* plSpawnAudio = nullptr;
    const Audio::Data::AudioData* plCollectAudio = nullptr;

protected:
    void Awake() override;
};

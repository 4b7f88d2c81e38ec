#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The sounds of the live operations that the lucky wheel's player leaves: a coin chime when a shop bundle is bought
/// and a chime when a task advances.
class LiveOpsAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* bundleBoughtAudio = nullptr;
    const Audio::Data::AudioData* taskUpdatedAudio = nullptr;

protected:
    void Awake() override;
};

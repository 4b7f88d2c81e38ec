#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The memory table's sounds: a card turning over at each tap, a chime for a pair and a soft thud for a miss, and
/// the fanfare when a level of any mini-game is completed.
class MemoryAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* cardClickAudio = nullptr;
    const Audio::Data::AudioData* matchSuccessAudio = nullptr;
    const Audio::Data::AudioData* matchFailedAudio = nullptr;
    const Audio::Data::AudioData* levelCompletedAudio = nullptr;

protected:
    void Awake() override;
};

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The deck offer's sound: the new card landing in the place of the card it replaced.
class AutoInclusionInDeckAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* cardReplaceAudio = nullptr;

protected:
    void Awake() override;
};

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The single-card opening's sounds: a crinkle at each step of the wrapper's cut, the wrapper sliding off, and the
/// card's reveal.
class SingleCardUnpackAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* packPlasticFlap = nullptr;
    const Audio::Data::AudioData* packPlasticOpened = nullptr;
    const Audio::Data::AudioData* singleCardSound = nullptr;

protected:
    void Awake() override;
};

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The jingle of the logo transition, as the logo shows.
class TransitionUIAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* jingleAudio = nullptr;

protected:
    void Awake() override;
};

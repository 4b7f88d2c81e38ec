#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The album's sounds: a card settling in its sleeve, a page turning, the binder closing and opening.
class BinderAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* cardInsertedAudio = nullptr;
    const Audio::Data::AudioData* pageShownAudio = nullptr;
    const Audio::Data::AudioData* binderCloseAudio = nullptr;
    const Audio::Data::AudioData* binderOpeningAudio = nullptr;

protected:
    void Awake() override;
};

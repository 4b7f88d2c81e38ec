#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The sort table's sounds: a tap as a stack is picked up or put down, a whoosh as cards fly to another stack and a
/// chime for each card of a completed run as it vanishes.
class SortAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* stackSelectedAudio = nullptr;
    const Audio::Data::AudioData* cardsMovedAudio = nullptr;
    const Audio::Data::AudioData* cardDestroyedAudio = nullptr;

protected:
    void Awake() override;
};

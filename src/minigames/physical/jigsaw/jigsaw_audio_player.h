#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The jigsaw table's sounds: a soft lift as a piece is picked up, a wooden snap as it lands in a slot, and a chime
/// as a completed card bursts over the target.
class JigsawAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* pickUpAudio = nullptr;
    const Audio::Data::AudioData* cardAddedAudio = nullptr;
    const Audio::Data::AudioData* cardCompletedAudio = nullptr;

protected:
    void Awake() override;
};

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The three-card game's sounds: a card landing on the cloth, the rush of each shuffle, the pick, and a jingle at
/// the reveal, a grander one when the card is the prize.
class ThreeCardGameAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* placeAudio = nullptr;
    const Audio::Data::AudioData* shuffleAudio = nullptr;
    const Audio::Data::AudioData* selectAudio = nullptr;
    const Audio::Data::AudioData* jingleAudio = nullptr;
    const Audio::Data::AudioData* superJingleAudio = nullptr;

protected:
    void Awake() override;
};

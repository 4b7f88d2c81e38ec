#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The match-cards table's sounds: a soft lift as a card is picked up, a click as it lands on a spot, a chime for
/// a pair and a dull knock for two cards that differ.
class MatchCardsAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* pickUpAudio = nullptr;
    const Audio::Data::AudioData* cardOnTargetAudio = nullptr;
    const Audio::Data::AudioData* matchOkAudio = nullptr;
    const Audio::Data::AudioData* matchFailAudio = nullptr;

protected:
    void Awake() override;
};

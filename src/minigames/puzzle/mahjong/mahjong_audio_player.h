#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The mahjong table's sounds: a click as a card is picked, a soft thud as the picks drop, a chime for each
/// triple. The fanfare at a level's end is played once for every game, by memory's player.
class MahjongAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* cardSelectedAudio = nullptr;
    const Audio::Data::AudioData* cardsDeselectedAudio = nullptr;
    const Audio::Data::AudioData* matchAudio = nullptr;

protected:
    void Awake() override;
};

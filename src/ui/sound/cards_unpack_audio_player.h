#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The pack opening's sounds: the foil crinkling at each step of the tear, the tear itself, the empty pack swept
/// away, each extra card and card shown and swiped, and a new hit's shimmer while it lies face down, its spin on the
/// tap and its burst. An empty sound is silent.
class CardsUnpackAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* packOpeningAudio = nullptr;
    const Audio::Data::AudioData* packOpenedAudio = nullptr;
    const Audio::Data::AudioData* packGoesAwayAudio = nullptr;
    const Audio::Data::AudioData* extraCardRevealedAudio = nullptr;
    const Audio::Data::AudioData* extraCardSwipedAudio = nullptr;
    const Audio::Data::AudioData* cardRevealedAudio = nullptr;
    const Audio::Data::AudioData* cardSwipedAudio = nullptr;
    const Audio::Data::AudioData* hitCardAudio = nullptr;
    const Audio::Data::AudioData* hitCardTapAudio = nullptr;
    const Audio::Data::AudioData* hitCardRevealVfxAudio = nullptr;

protected:
    void Awake() override;
};

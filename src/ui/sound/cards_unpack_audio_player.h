#pragma once

#include <string>

#include "core/services/audio/audio_player.h"

class UnpackedCard;
namespace Audio::Data {
class AudioData;
}

/// The pack opening's sounds: the foil flapping at each step of the tear, the final tear, the empty pack swept away,
/// each extra card and card shown and swiped. A duplicate and a new card have reveals of their own; a new hit has
/// its own three-step sequence instead: a shimmer while it lies face down, a crescendo from the tap, and a burst as
/// it shows, with the music lowered to `musicVolumeDuringHit` of its stored volume from the first step to the last.
/// The shimmer and the crescendo are played under the player, so it can cut them. An empty sound is silent.
class CardsUnpackAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* packPlasticFlap = nullptr;
    const Audio::Data::AudioData* packPlasticOpenFinal = nullptr;
    const Audio::Data::AudioData* packPlasticGoesAway = nullptr;
    const Audio::Data::AudioData* extraCardRevealedAudio = nullptr;
    const Audio::Data::AudioData* swipeAudio = nullptr;
    const Audio::Data::AudioData* normalRevealAudio = nullptr;
    const Audio::Data::AudioData* newBaseRevealAudio = nullptr;
    const Audio::Data::AudioData* hitCoveredIdleAudio = nullptr;
    const Audio::Data::AudioData* hitCrescendoAudio = nullptr;
    const Audio::Data::AudioData* hitRevealAudio = nullptr;
    std::string musicMixerGroup = "Music";
    float musicVolumeDuringHit = 0.1f;

protected:
    void Awake() override;

private:
    void OnCardRevealed(UnpackedCard& card);
    void OnHitCard();
    void OnHitCardTap();
    void OnHitCardRevealVfx();
    void PlayOwn(const Audio::Data::AudioData* sound);
    void StopOwn(const Audio::Data::AudioData* sound);
};

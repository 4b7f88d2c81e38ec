#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

namespace Ascension {

/// The ascension screens' sounds: the new deck dealt, each card turned, points taking off and landing, a pick made,
/// cards switched, the chest changing, shaking and letting a reward out, and the two run abilities in battle.
class AscensionAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* dealAudio = nullptr;
    const Audio::Data::AudioData* cardRevealAudio = nullptr;
    const Audio::Data::AudioData* pointsSpawnAudio = nullptr;
    const Audio::Data::AudioData* pointLandAudio = nullptr;
    const Audio::Data::AudioData* selectionAudio = nullptr;
    const Audio::Data::AudioData* switchAudio = nullptr;
    const Audio::Data::AudioData* chestChangedAudio = nullptr;
    const Audio::Data::AudioData* chestShakeAudio = nullptr;
    const Audio::Data::AudioData* rewardReleaseAudio = nullptr;
    const Audio::Data::AudioData* scrollAudio = nullptr;
    const Audio::Data::AudioData* abilityThrowAudio = nullptr;
    const Audio::Data::AudioData* abilityImpactAudio = nullptr;
    const Audio::Data::AudioData* healAudio = nullptr;
    const Audio::Data::AudioData* abilityChangedAudio = nullptr;

protected:
    void Awake() override;
};

}  // namespace Ascension

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

namespace Ascension {

/// The ascension screens' sounds: the new deck dealt, each card turned, a pick made, points taking off and landing,
/// cards starting and ending a switch, the final reward's scroll, the chest changing, shaking and letting a reward
/// out, and in battle the run abilities: a melee card changing its ability, the healing cast and the haunting buff.
class AscensionAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* spawnStartAudio = nullptr;
    const Audio::Data::AudioData* cardSpawnedAudio = nullptr;
    const Audio::Data::AudioData* selectionBtnAudio = nullptr;
    const Audio::Data::AudioData* scoreParticleSpawnSound = nullptr;
    const Audio::Data::AudioData* scoreParticleReachesSound = nullptr;
    const Audio::Data::AudioData* cardsSwitchStartSound = nullptr;
    const Audio::Data::AudioData* cardsSwitchEndSound = nullptr;
    const Audio::Data::AudioData* meleeChangeAbilitySound = nullptr;
    const Audio::Data::AudioData* healCastStartAbilitySound = nullptr;
    const Audio::Data::AudioData* healCastEndAbilitySound = nullptr;
    const Audio::Data::AudioData* hauntingAbilityAttackStart = nullptr;
    const Audio::Data::AudioData* hauntingAbilityAttackEnd = nullptr;
    const Audio::Data::AudioData* scrollSound = nullptr;
    const Audio::Data::AudioData* chestChangeSound = nullptr;
    const Audio::Data::AudioData* chestShakeAudio = nullptr;
    const Audio::Data::AudioData* chestReleaseRewardSound = nullptr;

protected:
    void Awake() override;
};

}  // namespace Ascension

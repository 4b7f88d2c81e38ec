#pragma once

#include <string>

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

namespace UpgradeSystem {

/// The sounds of a card upgrade and evolution: the power sparks taking off and landing, the upgrade done, and the
/// evolution's start, flash and end. While an upgrade plays, the music is lowered to `musicVolumeDuringEvolution`
/// of its stored volume, and brought back when it ends (the manager says so after the upgrade and again after an
/// evolution, which restores nothing more). Every sound is played under the player.
class CardUpgradeAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* upgParticleSpawnAudio = nullptr;
    const Audio::Data::AudioData* upgParticleReachTargetAudio = nullptr;
    const Audio::Data::AudioData* upgCompleteAudio = nullptr;
    const Audio::Data::AudioData* evoStartAudio = nullptr;
    const Audio::Data::AudioData* evoFlashAudio = nullptr;
    const Audio::Data::AudioData* evoCompleteAudio = nullptr;
    std::string musicMixer = "Music";
    float musicVolumeDuringEvolution = 0.1f;

protected:
    void Awake() override;

private:
    void PlayOwnOn(Event<>& event, const Audio::Data::AudioData* const& sound);
};

}  // namespace UpgradeSystem

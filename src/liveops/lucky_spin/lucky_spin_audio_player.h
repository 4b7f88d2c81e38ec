#pragma once

#include "engine/scene/component.h"

namespace Audio::Data {
class AudioData;
}

namespace LuckySpin {

/// The lucky wheel's sounds, played under the player: a click for every pocket the pointer passes, a thud as the
/// wheel stops and a fanfare as the won pocket lights up. An empty sound is silent.
class LuckySpinAudioPlayer : public Component {
public:
    const Audio::Data::AudioData* pocketAudio = nullptr;
    const Audio::Data::AudioData* stopAudio = nullptr;
    const Audio::Data::AudioData* rewardAudio = nullptr;

protected:
    void Awake() override;

private:
    void Play(const Audio::Data::AudioData* sound);
};

}  // namespace LuckySpin

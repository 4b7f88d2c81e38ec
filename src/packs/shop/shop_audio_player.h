#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The home screen's sounds: the buy button and the mini-game button as they are pressed.
class ShopAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* buyBtnAudio = nullptr;
    const Audio::Data::AudioData* minigameBtnAudio = nullptr;

protected:
    void Awake() override;
};

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The tab bar's click, heard only when a tab really opens: a locked or already selected tab is silent.
class TabBarAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* tabButtonAudio = nullptr;

protected:
    void Awake() override;
};

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The sounds of the live operations: a click for every pocket the lucky wheel passes, a thud as it stops and a
/// fanfare as the won pocket lights up; a coin chime when a shop bundle is bought; a chime when a task advances.
class LiveOpsAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* wheelTickAudio = nullptr;
    const Audio::Data::AudioData* wheelStopAudio = nullptr;
    const Audio::Data::AudioData* wheelWinAudio = nullptr;
    const Audio::Data::AudioData* bundleBoughtAudio = nullptr;
    const Audio::Data::AudioData* taskUpdatedAudio = nullptr;

protected:
    void Awake() override;
};

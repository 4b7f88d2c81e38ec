#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

namespace GameEvents {

/// The events screen's sounds: a chime as a cell is revealed, a rising sweep as a tournament's top prize is held up
/// and a fanfare as it lands in front of the player.
class LiveEventsAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* revealAudio = nullptr;
    const Audio::Data::AudioData* bestRewardRiseAudio = nullptr;
    const Audio::Data::AudioData* bestRewardShownAudio = nullptr;

protected:
    void Awake() override;
};

}  // namespace GameEvents

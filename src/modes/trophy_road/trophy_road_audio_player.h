#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

namespace TrophyRoad {

/// The road's sounds: a whoosh as a volley of trophies takes off and a tick as each one lands in the bar.
class TrophyRoadAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* trophySpawnAudio = nullptr;
    const Audio::Data::AudioData* trophyCollectAudio = nullptr;

protected:
    void Awake() override;
};

}  // namespace TrophyRoad

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The type-matchup battle's sounds: a whoosh as any card is played, a tick as the player lifts one, a strike as an
/// answer hits, a chime as it wins its step, and a thud for a refused answer.
class BattleGameAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* playedAudio = nullptr;
    const Audio::Data::AudioData* selectedAudio = nullptr;
    const Audio::Data::AudioData* hitAudio = nullptr;
    const Audio::Data::AudioData* successAudio = nullptr;
    const Audio::Data::AudioData* failAudio = nullptr;

protected:
    void Awake() override;
};

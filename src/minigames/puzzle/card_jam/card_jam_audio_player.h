#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The card-jam table's sounds: a pop as a free card leaves its column, a dull knock for a covered one, a click as a
/// card lands in the bar, a chime for each triple and a slump when the bar jams.
class CardJamAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* unlockedCardAudio = nullptr;
    const Audio::Data::AudioData* lockedCardAudio = nullptr;
    const Audio::Data::AudioData* cardInSlotAudio = nullptr;
    const Audio::Data::AudioData* coupleCompletedAudio = nullptr;
    const Audio::Data::AudioData* jammedAudio = nullptr;

protected:
    void Awake() override;
};

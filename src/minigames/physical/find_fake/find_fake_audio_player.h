#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The find-the-fake table's sounds: a swish as each copy flies from the deck, a soft tick as the lens closes in on the
/// flaw, a rising hum while the gauge fills (cut short when the lens leaves) and a stamp as the fake is found.
class FindFakeAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* dealAudio = nullptr;
    const Audio::Data::AudioData* hookedAudio = nullptr;
    const Audio::Data::AudioData* fillAudio = nullptr;
    const Audio::Data::AudioData* foundAudio = nullptr;

protected:
    void Awake() override;

private:
    void StopFill();
};

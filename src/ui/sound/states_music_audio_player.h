#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// One piece of music per game state. Entering a state with music of its own switches to it at once (the previous
/// music is cut); a state without one keeps what plays; a state whose music already plays does not restart it.
/// While the saved phase was the promo box at the previous switch, the next state's music is held back and the
/// music playing goes on. Every state named must be registered with the state manager when this wakes.
class StatesMusicAudioPlayer : public Audio::Components::AudioPlayer {
public:
    using StateMusic = std::pair<std::type_index, const Audio::Data::AudioData*>;

    /// In order; the first entry of a state is its music.
    std::vector<StateMusic> statesMusicDict;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Audio::Data::AudioData* MusicOf(std::type_index state) const;
    void PlayMusic(const Audio::Data::AudioData* audioData);

    const Audio::Data::AudioData* _playingMusic = nullptr;
    bool isInPromobox = false;
};

#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The album's sounds: a card settling in its sleeve, and a page flipping on every turn after the album has opened.
/// Opening the album on its first page is silent; every later turn flips, a turn back to the first page included.
class BinderAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* sleeveAudio = nullptr;
    const Audio::Data::AudioData* pageFlipAudio = nullptr;

protected:
    void Awake() override;

private:
    void OnPageShown(int index);

    int _lastPage = 0;
    bool _binderOpened = false;
};

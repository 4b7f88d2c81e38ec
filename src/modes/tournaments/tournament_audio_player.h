#pragma once

#include "core/services/audio/audio_player.h"

namespace Audio::Data {
class AudioData;
}

/// The sounds of the screens before a match: the versus panel's search and the found opponent, and a card put into
/// or taken out of the deck.
class TournamentAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* searchAudio = nullptr;
    const Audio::Data::AudioData* opponentFoundAudio = nullptr;
    const Audio::Data::AudioData* deckCardAudio = nullptr;

protected:
    void Awake() override;
};

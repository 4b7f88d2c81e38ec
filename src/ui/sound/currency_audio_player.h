#pragma once

#include "core/saves/s_dictionary.h"
#include "core/services/audio/audio_player.h"

class Currency;
namespace Audio::Data {
class AudioData;
}

/// The currency counters' sounds: one as a spray of at least two icons starts, one as each icon lands, per currency.
/// A currency without a sound is silent.
class CurrencyAudioPlayer : public Audio::Components::AudioPlayer {
public:
    SDictionary<const Currency*, const Audio::Data::AudioData*> currenciesSpawnAudioDict;
    SDictionary<const Currency*, const Audio::Data::AudioData*> currenciesCollectedAudioDict;

protected:
    void Awake() override;

private:
    void OnSpawned(const Currency& currency, int delta);
    void OnCollected(const Currency& currency);
};

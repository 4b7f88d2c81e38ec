/*
 * Plays a sound per currency as the counters report icons spawned or collected. Both handlers use
 * PlayFrom, each with its own table.
 */
#include "ui/sound/currency_audio_player.h"

#include "collection/currencies/currency.h"
#include "core/services/audio/audio_manager.h"
#include "ui/counters/currency_ui.h"

namespace {

void PlayFrom(const SDictionary<const Currency*, const Audio::Data::AudioData*>& sounds, const Currency& currency) {
    // The lookup gives a pointer to the stored pointer, so both are checked: the currency may be
    // missing, or its sound null.
    if (const auto* sound = sounds.TryGet(&currency); sound && *sound) Audio::AudioManager::Play(**sound);
}

}  // namespace

void CurrencyAudioPlayer::Awake() {
    CurrencyUI::OnCurrencySpawned.Add(this, &CurrencyAudioPlayer::OnSpawned);
    CurrencyUI::OnCurrencyCollected.Add(this, &CurrencyAudioPlayer::OnCollected);
}

void CurrencyAudioPlayer::OnSpawned(const Currency& currency, int delta) {
    // A single coin is heard only as it lands.
    if (delta > 1) PlayFrom(currenciesSpawnAudioDict, currency);
}

void CurrencyAudioPlayer::OnCollected(const Currency& currency) { PlayFrom(currenciesCollectedAudioDict, currency); }

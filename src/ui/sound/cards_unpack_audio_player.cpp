/*
 * Maps the events of a pack opening to sounds, most of them directly through PlayOn. A hit card
 * runs through three handlers in order, OnHitCard, OnHitCardTap and OnHitCardRevealVfx, where each
 * later one stops the sound the one before it started. The first also lowers the music and the
 * last restores it, so a hit sequence must run to its end.
 */
#include "ui/sound/cards_unpack_audio_player.h"

#include "collection/views/unpacked_card.h"
#include "packs/unpack/extra_cards_reveal_game.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "packs/unpack/unpack_state.h"

void CardsUnpackAudioPlayer::Awake() {
    PlayOn(UnpackState::OnPackOpening, packPlasticFlap);
    PlayOn(UnpackState::OnPackOpened, packPlasticOpenFinal);
    PlayOn(UnpackState::OnPackGoesAway, packPlasticGoesAway);
    PlayOn(ExtraCardsRevealGame::OnCardRevealed, extraCardRevealedAudio);
    PlayOn(ExtraCardsRevealGame::OnCardSwiped, swipeAudio);
    PlayOn(UnpackRevealGame::OnCardSwiped, swipeAudio);
    UnpackRevealGame::OnCardRevealed.Add(this, &CardsUnpackAudioPlayer::OnCardRevealed);
    UnpackRevealGame::OnHitCard.Add(this, [this](UnpackedCard&) { OnHitCard(); });
    UnpackRevealGame::OnHitCardTap.Add(this, &CardsUnpackAudioPlayer::OnHitCardTap);
    UnpackRevealGame::OnHitCardRevealVfx.Add(this, &CardsUnpackAudioPlayer::OnHitCardRevealVfx);
}

void CardsUnpackAudioPlayer::OnCardRevealed(UnpackedCard& card) {
    // A new hit is heard through its own sequence.
    if (card.isDuplicate) {
        // Duplicates are tested first, so a hit that is a duplicate gets this plain reveal.
        if (normalRevealAudio) Audio::AudioManager::Play(*normalRevealAudio);
    } else if (!card.isHit && newBaseRevealAudio) {
        Audio::AudioManager::Play(*newBaseRevealAudio);
    }
}

void CardsUnpackAudioPlayer::OnHitCard() {
    PlayOwn(hitCoveredIdleAudio);
    Audio::AudioManager::SetVolumeTween(musicMixerGroup, musicVolumeDuringHit, 1);
}

void CardsUnpackAudioPlayer::OnHitCardTap() {
    StopOwn(hitCoveredIdleAudio);
    PlayOwn(hitCrescendoAudio);
}

void CardsUnpackAudioPlayer::OnHitCardRevealVfx() {
    StopOwn(hitCrescendoAudio);
    // Here 1 is the full stored volume, against the default 0.1 during the hit.
    Audio::AudioManager::SetVolumeTween(musicMixerGroup, 1, 1.5f);
    if (hitRevealAudio) Audio::AudioManager::Play(*hitRevealAudio);
}

void CardsUnpackAudioPlayer::PlayOwn(const Audio::Data::AudioData* sound) {
    // Played with this player as owner; StopOwn must pass the same owner to cut the sound.
    if (sound) Audio::AudioManager::Play(*sound, this);
}

void CardsUnpackAudioPlayer::StopOwn(const Audio::Data::AudioData* sound) {
    if (sound) Audio::AudioManager::Stop(*sound, this);
}

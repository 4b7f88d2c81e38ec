/*
 * Ties upgrade and evolution events to sound: `Awake` subscribes once to each, two handlers fade
 * the music down and back up, and the rest play one clip each.
 */
#include "collection/upgrades/card_upgrade_audio_player.h"

#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/upgrades/upgrade_particle.h"

namespace UpgradeSystem {

void CardUpgradeAudioPlayer::Awake() {
    CardUpgradeManager::OnCardUpgradeStart.Add(
        this, [this] { Audio::AudioManager::SetVolumeTween(musicMixer, musicVolumeDuringEvolution, 1); });
    CardUpgradeManager::OnCardUpgradeEnd.Add(this, [this] { Audio::AudioManager::SetVolumeTween(musicMixer, 1, 1); });
    PlayOwnOn(CardUpgradeManager::OnParticlesSpawn, upgParticleSpawnAudio);
    PlayOwnOn(UpgradeParticle::OnParticleReachesTarget, upgParticleReachTargetAudio);
    PlayOwnOn(CardUpgradeManager::OnUpgradeComplete, upgCompleteAudio);
    PlayOwnOn(CardUpgradeManager::OnEvolutionStart, evoStartAudio);
    PlayOwnOn(CardUpgradeManager::OnEvolutionFlash, evoFlashAudio);
    PlayOwnOn(CardUpgradeManager::OnEvolutionComplete, evoCompleteAudio);
}

// Takes the field by reference, so the handler reads the sound when the event fires, and one
// assigned after `Awake` still plays. Pass only a member that lives as long as the subscription,
// never a temporary; null stays silent.
void CardUpgradeAudioPlayer::PlayOwnOn(Event<>& event, const Audio::Data::AudioData* const& sound) {
    event.Add(this, [this, &sound] {
        if (sound) Audio::AudioManager::Play(*sound, this);
    });
}

}  // namespace UpgradeSystem

/*
 * Plays a sound for each of three static wheel events, with the player itself as the owner passed
 * to the audio manager.
 */
#include "liveops/lucky_spin/lucky_spin_audio_player.h"

#include "core/services/audio/audio_manager.h"
#include "liveops/lucky_spin/lucky_spin_ui.h"

namespace LuckySpin {

void LuckySpinAudioPlayer::Awake() {
    // The lambda reads the field when the event fires, so a sound assigned after Awake is still
    // used.
    LuckySpinUI::OnPocketPassed.Add(this, [this] { Play(pocketAudio); });
    LuckySpinUI::OnStop.Add(this, [this] { Play(stopAudio); });
    LuckySpinUI::OnRewardShown.Add(this, [this] { Play(rewardAudio); });
}

void LuckySpinAudioPlayer::Play(const Audio::Data::AudioData* sound) {
    if (sound) Audio::AudioManager::Play(*sound, this);
}

}  // namespace LuckySpin

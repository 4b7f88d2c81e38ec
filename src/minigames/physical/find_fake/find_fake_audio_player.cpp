/*
 * Binds the table's sounds to game events when it wakes. Deal and hook go through `PlayOn`; the
 * flaw's events are wired by hand because the hum must also be stoppable, and there an unset sound
 * is skipped.
 */
#include "minigames/physical/find_fake/find_fake_audio_player.h"

#include "minigames/physical/find_fake/find_fake_card_animator.h"
#include "minigames/physical/find_fake/find_fake_spot.h"
#include "minigames/physical/find_fake/magnify_glass.h"

using FindFake::FindFakeSpot;

void FindFakeAudioPlayer::Awake() {
    PlayOn(FindFake::FindFakeCardAnimator::OnRevealFlight, dealAudio);
    PlayOn(FindFake::MagnifyGlass::OnTargetHooked, hookedAudio);
    // The hum belongs to this player, so leaving the flaw can stop it.
    FindFakeSpot::OnSpotStartFill.Add(this, [this](float, float) {
        if (fillAudio) Audio::AudioManager::Play(*fillAudio, this);
    });
    FindFakeSpot::OnSpotStopFilling.Add(this, &FindFakeAudioPlayer::StopFill);
    FindFakeSpot::OnSpotFilled.Add(this, [this] {
        // Ends the hum before the stamp, without relying on a separate stop event.
        StopFill();
        if (foundAudio) Audio::AudioManager::Play(*foundAudio);
    });
}

void FindFakeAudioPlayer::StopFill() {
    if (fillAudio) Audio::AudioManager::Stop(*fillAudio, this);
}

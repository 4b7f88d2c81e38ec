/*
 * Plays the album's sounds from its events; the opened flag and the last page decide which shown
 * pages are heard.
 */
#include "ui/sound/binder_audio_player.h"

#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"

void BinderAudioPlayer::Awake() {
    PlayOn(BinderCard::OnCardInserted, sleeveAudio);
    Binder::OnBinderOpening.Add(this, [this] { _binderOpened = true; });
    Binder::OnPreBinderClose.Add(this, [this] {
        _lastPage = 0;
        _binderOpened = false;
    });
    Binder::OnPageShown.Add(this, &BinderAudioPlayer::OnPageShown);
}

void BinderAudioPlayer::OnPageShown(int index) {
    // Page 0 is silent while the last page is 0, but flips after page 2.
    if ((index == 0 && _lastPage <= 0) || !_binderOpened) return;
    _lastPage = index;
    if (pageFlipAudio) Audio::AudioManager::Play(*pageFlipAudio);
}

#include "ui/sound/binder_audio_player.h"

#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"

void BinderAudioPlayer::Awake() {
    PlayOn(BinderCard::OnCardInserted, cardInsertedAudio);
    PlayOn(Binder::OnPageShown, pageShownAudio);
    PlayOn(Binder::OnPreBinderClose, binderCloseAudio);
    PlayOn(Binder::OnBinderOpening, binderOpeningAudio);
}

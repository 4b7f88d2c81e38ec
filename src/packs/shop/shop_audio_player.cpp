/*
 * Ties two shop button events to their clips on waking.
 */
#include "packs/shop/shop_audio_player.h"

#include "packs/shop/shop_ui.h"

void ShopAudioPlayer::Awake() {
    PlayOn(ShopUI::OnBuyButtonClick, buyBtnAudio);
    PlayOn(ShopUI::OnPlayButtonClick, minigameBtnAudio);
}

#include "ui/sound/cards_unpack_audio_player.h"

#include "packs/unpack/extra_cards_reveal_game.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "packs/unpack/unpack_state.h"

void CardsUnpackAudioPlayer::Awake() {
    PlayOn(UnpackState::OnPackOpening, packOpeningAudio);
    PlayOn(UnpackState::OnPackOpened, packOpenedAudio);
    PlayOn(UnpackState::OnPackGoesAway, packGoesAwayAudio);
    PlayOn(ExtraCardsRevealGame::OnCardRevealed, extraCardRevealedAudio);
    PlayOn(ExtraCardsRevealGame::OnCardSwiped, extraCardSwipedAudio);
    PlayOn(UnpackRevealGame::OnCardRevealed, cardRevealedAudio);
    PlayOn(UnpackRevealGame::OnCardSwiped, cardSwipedAudio);
    PlayOn(UnpackRevealGame::OnHitCard, hitCardAudio);
    PlayOn(UnpackRevealGame::OnHitCardTap, hitCardTapAudio);
    PlayOn(UnpackRevealGame::OnHitCardRevealVfx, hitCardRevealVfxAudio);
}

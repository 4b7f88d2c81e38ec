/*
 * Ties each card-jam event to its sound once, in `Awake`; the events are static, so no card,
 * animator or state has to exist yet.
 */
#include "minigames/puzzle/card_jam/card_jam_audio_player.h"

#include "minigames/puzzle/card_jam/card_jam_game_animator.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/jam_card.h"

void CardJamAudioPlayer::Awake() {
    PlayOn(JamCard::OnUnlockedCardSelected, unlockedCardAudio);
    PlayOn(JamCard::OnLockedCardSelected, lockedCardAudio);
    PlayOn(CardJamGameAnimator::OnCardInSlot, cardInSlotAudio);
    PlayOn(CardJamGameState::OnCoupleCompleted, coupleCompletedAudio);
    PlayOn(CardJamGameState::OnJammed, jammedAudio);
}

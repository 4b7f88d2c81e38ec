/*
 * Ties five sound fields to the battle's static card and hand events on waking, so any card or
 * hand can trigger them without knowing this player.
 */
#include "minigames/physical/type_battle/battle_game_audio_player.h"

#include "minigames/physical/type_battle/battle_game_card.h"
#include "minigames/physical/type_battle/battle_game_hand.h"

void BattleGameAudioPlayer::Awake() {
    using namespace BattleGame;
    PlayOn(BattleGameHand::OnCardClicked, playedAudio);
    PlayOn(BattleGameCard::OnSelected, selectedAudio);
    PlayOn(BattleGameCard::OnAttackHit, hitAudio);
    PlayOn(BattleGameCard::OnAttackSuccess, successAudio);
    PlayOn(BattleGameCard::OnAttackFail, failAudio);
}

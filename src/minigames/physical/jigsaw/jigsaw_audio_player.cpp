/*
 * Ties three events of the pieces, the target and the celebration to the sounds set on the player,
 * as it awakes.
 */
#include "minigames/physical/jigsaw/jigsaw_audio_player.h"

#include "minigames/physical/jigsaw/card_physic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jumbo_card_animation.h"

void JigsawAudioPlayer::Awake() {
    PlayOn(JigsawGame::CardPhysic::OnCardClicked, pickUpAudio);
    PlayOn(JigsawGame::CardTarget::OnCardAdded, cardAddedAudio);
    PlayOn(JigsawGame::JumboCardAnimation::OnExplosion, cardCompletedAudio);
}

/*
 * Ties each memory-table event, and the completion event the mini-games share, to its sound once,
 * when the component awakes.
 */
#include "minigames/puzzle/memory/memory_audio_player.h"

#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/memory/memory_game_state.h"

void MemoryAudioPlayer::Awake() {
    PlayOn(MemoryGameState::OnCardClicked, cardClickAudio);
    PlayOn(MemoryGameState::OnMatchSuccess, matchSuccessAudio);
    PlayOn(MemoryGameState::OnMatchFailed, matchFailedAudio);
    PlayOn(ProgressionManager::OnGameCompleted, levelCompletedAudio);
}

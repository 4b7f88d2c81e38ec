/*
 * Ties the shop's purchase event and the daily tasks' update event to their sounds.
 */
#include "liveops/liveops_audio_player.h"

#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/shop/iap_bundle.h"

void LiveOpsAudioPlayer::Awake() {
    PlayOn(IAPSystem::IAPBundle::OnBundleBought, bundleBoughtAudio);
    PlayOn(GameTasks::TasksManager::OnTaskUpdated, taskUpdatedAudio);
}

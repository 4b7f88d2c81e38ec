#include "liveops/liveops_audio_player.h"

#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/lucky_spin/lucky_spin_ui.h"
#include "liveops/shop/iap_bundle.h"

void LiveOpsAudioPlayer::Awake() {
    PlayOn(LuckySpin::LuckySpinUI::OnPocketPassed, wheelTickAudio);
    PlayOn(LuckySpin::LuckySpinUI::OnStop, wheelStopAudio);
    PlayOn(LuckySpin::LuckySpinUI::OnRewardShown, wheelWinAudio);
    PlayOn(IAPSystem::IAPBundle::OnBundleBought, bundleBoughtAudio);
    PlayOn(GameTasks::TasksManager::OnTaskUpdated, taskUpdatedAudio);
}

#include "liveops/daily_tasks/task.h"

#include "collection/rewards/reward.h"

namespace GameTasks {

Task::Task() = default;
Task::~Task() = default;

void Task::ApplyReward() const {
    if (!reward) return;
    reward->Apply();
    reward->Claim();
}

void Task::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("difficulty", difficulty);
    archive("amountToComplete", amountToComplete);
    archive("reward", reward);
}

void MinigameTask::Fields(Archive& archive) {
    Task::Fields(archive);
    archive("minigame", minigame);
    archive("descriptionStr", descriptionStr);
}

void IconTask::Fields(Archive& archive) {
    Task::Fields(archive);
    archive("icon", icon);
}

void NewCardTask::Fields(Archive& archive) {
    IconTask::Fields(archive);
    archive("descriptionStr", descriptionStr);
}

void SellXCardsTask::Fields(Archive& archive) {
    IconTask::Fields(archive);
    archive("descriptionStr", descriptionStr);
}

void XPacksTask::Fields(Archive& archive) {
    IconTask::Fields(archive);
    archive("descriptionStr", descriptionStr);
}

void TrophyMatchTask::Fields(Archive& archive) {
    IconTask::Fields(archive);
    archive("localizedString", localizedString);
}

void DestroyXBattleCards::Fields(Archive& archive) {
    IconTask::Fields(archive);
    archive("descriptionLStr", descriptionLStr);
}

void SurviveWithXBattleCards::Fields(Archive& archive) {
    IconTask::Fields(archive);
    archive("descriptionLStr", descriptionLStr);
}

}  // namespace GameTasks

/*
 * Loads and stores the authored side of the daily tasks and settles their rewards. A plan holds
 * rows, a row pairs a task kind with amounts per difficulty, and each level reads its own keys
 * after its base's. The kinds must be registered by name before a row can resolve one to a type.
 * What the tasks count while running is not handled here.
 */
#include "liveops/daily_tasks/task.h"

#include <numeric>

#include "collection/rewards/reward.h"
#include "core/saves/class_registry.h"

namespace GameTasks {

// Defined here because destroying the `unique_ptr` to the reward needs the complete `Reward` type,
// which the header only forward-declares.
Task::Task() = default;
Task::~Task() = default;

// A task authored without a reward pays nothing. `Apply` comes before `Claim`, so the reward is
// granted before it is made to happen.
void Task::ApplyReward() const {
    if (!reward) return;
    reward->Apply();
    reward->Claim();
}

// The base's fields come first, and the derived kinds call this before adding their own. The
// strings are the keys the data is stored under, so they must stay in step with the authored
// assets.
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

// Pure virtual in the header, yet it needs a body because the destructors of the derived kinds
// call it.
IconTask::~IconTask() = default;

void IconTask::Fields(Archive& archive) {
    Task::Fields(archive);
    archive("icon", icon);
}

void PackCardsTask::Fields(Archive& archive) {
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

void DifficultyData::Fields(Archive& archive) {
    archive("difficultyMode", difficultyMode);
    archive("amount", amount);
}

// A row naming the abstract `Task` itself counts as unset, since no task is of exactly that type.
std::optional<std::type_index> TaskTypeSelector::TaskType() const {
    const auto& type = taskType.Type();
    return type && *type != std::type_index(typeid(Task)) ? type : std::nullopt;
}

// Sums over the difficulties: 2 easy and 1 hard give 3, and a row without entries gives 0.
int TaskTypeSelector::TotalAmount() const {
    return std::accumulate(difficulties.begin(), difficulties.end(), 0,
                           [](int sum, const DifficultyData& difficulty) { return sum + difficulty.amount; });
}

void TaskTypeSelector::Fields(Archive& archive) {
    archive("taskType", taskType);
    archive("difficulties", difficulties);
}

DailyTasks::DailyTasks() = default;
DailyTasks::DailyTasks(DailyTasks&&) noexcept = default;
DailyTasks& DailyTasks::operator=(DailyTasks&&) noexcept = default;
DailyTasks::~DailyTasks() = default;

void DailyTasks::Fields(Archive& archive) {
    archive("dailyTasks", dailyTasks);
    archive("bestReward", bestReward);
}

// The second type is the base a kind is listed under. `PackCardsTask` is not registered, so the
// two kinds derived from it name `IconTask` instead.
void RegisterTaskClasses() {
    ClassRegistry::Register<Task>("GameTasks.Task");
    ClassRegistry::Register<IconTask, Task>("GameTasks.IconTask");
    ClassRegistry::Register<MinigameTask, Task>("GameTasks.MinigameTask");
    ClassRegistry::Register<NewCardTask, IconTask>("GameTasks.NewCardTask");
    ClassRegistry::Register<SellXCardsTask, IconTask>("GameTasks.SellXCardsTask");
    ClassRegistry::Register<XPacksTask, IconTask>("GameTasks.XPacksTask");
    ClassRegistry::Register<TrophyMatchTask, IconTask>("GameTasks.TrophyMatchTask");
    ClassRegistry::Register<DestroyXBattleCards, IconTask>("GameTasks.DestroyXBattleCards");
    ClassRegistry::Register<SurviveWithXBattleCards, IconTask>("GameTasks.SurviveWithXBattleCards");
}

}  // namespace GameTasks

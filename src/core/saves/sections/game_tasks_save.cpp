/*
 * Holds the current daily plan as a list of task records, plus a separate list of tasks drawn so
 * far. RebuildTasksList() replaces the records and extends the used list; progress and claims then
 * change single records found through Record(). Changes mark the section dirty before listeners
 * are told, so a listener reads the new state. Setters ignore a task outside the plan silently,
 * while the per-task questions go through Reported(), which logs an error.
 */
#include "core/saves/sections/game_tasks_save.h"

#include <algorithm>
#include <climits>

#include "engine/time/time.h"
#include "liveops/analytics/sdk_events.h"
#include "liveops/daily_tasks/task.h"
#include "platform/log.h"

namespace GameTasks {

TaskSave::TaskSave(const Task& task) : task(task.GetSave<Task>()) {}

Task* TaskSave::GetTask() const { return task.Value(); }

// The target is read from the task each time, so completion follows its present
// AmountToComplete(). A record whose task is gone is not completed.
bool TaskSave::Completed() const {
    const Task* resolved = GetTask();
    return resolved && progressionAmount >= resolved->AmountToComplete();
}

void TaskSave::UpdateTaskAmount() {
    const Task* resolved = GetTask();
    // Stops the count at the target, which also keeps the analytics event to one per record. With
    // a target of 5, the step from 4 to 5 sends it and the next call returns here.
    if (!resolved || progressionAmount >= resolved->AmountToComplete()) return;
    if (++progressionAmount == resolved->AmountToComplete()) SDKEvents::TaskCompleted(*resolved);
}

void TaskSave::UpdateTaskAmount(int amount) {
    const Task* resolved = GetTask();
    if (!resolved) return;
    // With a target of 5, progress 3 plus 10 gives 5. Once this overload has reached the target, a
    // later single step returns early, so the completion event is not sent then either.
    progressionAmount = std::min(progressionAmount + amount, resolved->AmountToComplete());
}

}  // namespace GameTasks

void GameTasksSave::Init() {
    version = 0;
    if (links.init) links.init(*this);
}

void GameTasksSave::Start() {
    // Records of missing tasks go first, so the progress loop below deals with what is left of the
    // plan.
    std::erase_if(currentTasksSave,
                  [this](const GameTasks::TaskSave& record) { return record.task.Dangles(*this, "currentTasksSave"); });
    DropDangling(*this, "usedTasks", usedTasks);
    // The lower bound is -1 rather than 0 because -1 is the valid index before any plan exists.
    KeepInRange("dailyTasksIndex", dailyTasksIndex, -1, INT32_MAX);
    // Progress is bounded by the task's present target: a saved 8 out of 10 no longer fits if the
    // target has since become 5.
    for (GameTasks::TaskSave& record : currentTasksSave)
        if (const GameTasks::Task* task = record.GetTask())
            KeepInRange(task->AssetName() + " progress", record.progressionAmount, 0, task->AmountToComplete());
    if (links.start) links.start(*this);
}

void GameTasksSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("expirationTime", expirationTime);
    archive("currentTasksSave", currentTasksSave);
    archive("dailyTasksIndex", dailyTasksIndex);
    archive("usedTasks", usedTasks);
    archive("bestRewardClaimed", bestRewardClaimed);
}

// Finds the record by comparing task references. The pointer leads into currentTasksSave, so it
// must not be kept across RebuildTasksList() or Start(), which can move or remove records.
GameTasks::TaskSave* GameTasksSave::Record(const GameTasks::Task& task) {
    const auto reference = task.GetSave<GameTasks::Task>();
    const auto found = std::ranges::find(currentTasksSave, reference, &GameTasks::TaskSave::task);
    return found == currentTasksSave.end() ? nullptr : &*found;
}

// Casting const away is harmless here because the other overload only searches, and the result
// becomes const again on return.
const GameTasks::TaskSave* GameTasksSave::Record(const GameTasks::Task& task) const {
    return const_cast<GameTasksSave*>(this)->Record(task);
}

const GameTasks::TaskSave* GameTasksSave::Reported(const GameTasks::Task& task) const {
    const GameTasks::TaskSave* record = Record(task);
    if (!record) Log::Error("TaskSave: Something went wrong with task {}, NOT present in dictionary", task.AssetName());
    return record;
}

std::vector<GameTasks::Task*> GameTasksSave::CurrentTasks() const {
    std::vector<GameTasks::Task*> tasks;
    // Unresolved tasks are skipped, so the result can be shorter than GetTasksTotalAmount(), which
    // counts every record.
    for (const auto& record : currentTasksSave)
        if (GameTasks::Task* task = record.GetTask()) tasks.push_back(task);
    return tasks;
}

void GameTasksSave::SetBestRewardClaimed(bool claimed) {
    bestRewardClaimed = claimed;
    SetDirty();
    OnTaskUpdated.Raise();
}

void GameTasksSave::RebuildTasksList(int index, const std::vector<GameTasks::Task*>& tasks, float durationInMinutes) {
    bestRewardClaimed = false;
    // Appends without looking for duplicates, so a task drawn in two plans is listed twice until
    // ClearUsedTasks() removes both entries.
    for (const GameTasks::Task* task : tasks) usedTasks.push_back(task->GetSave<GameTasks::Task>());
    dailyTasksIndex = index;
    // A fractional length survives the conversion: 0.5 minutes becomes 30 seconds.
    const auto duration = std::chrono::duration<double, std::ratio<60>>(durationInMinutes);
    expirationTime = LongDateTime::FromUtc(Time::UtcNow() + std::chrono::duration_cast<UtcTime::duration>(duration));
    currentTasksSave.clear();
    // Each record is built from the task reference alone, so progress, claim and feedback flags
    // start from their defaults even for a task that was also in the previous plan.
    for (const GameTasks::Task* task : tasks) currentTasksSave.emplace_back(*task);
    SetDirty();
    // Raised once the index, end time and records are all in place, so listeners can read the
    // whole new plan.
    OnTasksGenerated.Raise();
}

void GameTasksSave::UpdateTaskAmount(const GameTasks::Task& task) {
    GameTasks::TaskSave* record = Record(task);
    if (!record) return;
    // A record already at its target does not change here, yet the section is still marked dirty
    // and OnTaskUpdated still raised.
    record->UpdateTaskAmount();
    SetDirty();
    OnTaskUpdated.Raise();
}

void GameTasksSave::UpdateTaskAmount(const GameTasks::Task& task, int amount) {
    GameTasks::TaskSave* record = Record(task);
    if (!record) return;
    record->UpdateTaskAmount(amount);
    SetDirty();
    OnTaskUpdated.Raise();
}

void GameTasksSave::SetClaimed(const GameTasks::Task& task) {
    GameTasks::TaskSave* record = Record(task);
    if (!record) return;
    record->claimed = true;
    SetDirty();
    OnTaskUpdated.Raise();
}

bool GameTasksSave::GetClaimed(const GameTasks::Task& task) const {
    const GameTasks::TaskSave* record = Reported(task);
    return record && record->claimed;
}

bool GameTasksSave::CompletedFeedbackShown(const GameTasks::Task& task) const {
    const GameTasks::TaskSave* record = Reported(task);
    return record && record->completedFeedbackShown;
}

void GameTasksSave::SetCompletedFeedbackShown(const GameTasks::Task& task) {
    GameTasks::TaskSave* record = Record(task);
    if (!record) return;
    record->completedFeedbackShown = true;
    SetDirty();
}

int GameTasksSave::GetTaskProgressionAmount(const GameTasks::Task& task) const {
    const GameTasks::TaskSave* record = Reported(task);
    return record ? record->progressionAmount : -1;
}

bool GameTasksSave::HasCompletedTask(const GameTasks::Task& task) const {
    const GameTasks::TaskSave* record = Reported(task);
    return record && record->Completed();
}

int GameTasksSave::GetCurrentProgressionAmount() const {
    // Completed() serves as the predicate, so a record whose task cannot be resolved counts as not
    // completed.
    return static_cast<int>(std::ranges::count_if(currentTasksSave, &GameTasks::TaskSave::Completed));
}

bool GameTasksSave::HasUsedTask(const GameTasks::Task& task) const {
    // Compares guids without resolving the used task through Value(); a null reference never
    // matches.
    return std::ranges::any_of(usedTasks, [&](const auto& used) { return used.g == task.guid && !used.IsNull(); });
}

void GameTasksSave::ClearUsedTasks(std::type_index taskType) {
    std::erase_if(usedTasks, [&](const SaveScriptable<GameTasks::Task>& used) {
        const GameTasks::Task* task = used.Value();
        // typeid on the dereferenced task gives its runtime class, which is what makes the match
        // exact. An entry that cannot be resolved has no class to compare and stays in the list.
        return task && std::type_index(typeid(*task)) == taskType;
    });
    SetDirty();
}

// The end moment itself already counts as expired.
bool GameTasksSave::IsExpired() const { return LongDateTime::FromUtc(Time::UtcNow()) >= expirationTime; }

UtcTime::duration GameTasksSave::GetExpirationTime() const { return expirationTime.ToUtcTime() - Time::UtcNow(); }

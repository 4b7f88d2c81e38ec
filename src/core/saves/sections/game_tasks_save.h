#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/events/event.h"

#include "core/saves/long_date_time.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

namespace GameTasks {
class Task;

/// One task of the current plan; saved in the daily-tasks section and aliased by the tasks feature.
struct TaskSave {
    SaveScriptable<Task> task;
    bool claimed = false;
    bool completedFeedbackShown = false;
    /// Never above the task's `amountToComplete`.
    int32_t progressionAmount = 0;

    TaskSave() = default;
    explicit TaskSave(const Task& task);

    /// None when the task no longer exists.
    Task* GetTask() const;
    bool IsNull() const { return task.IsNull(); }
    bool Completed() const;
    /// One step; the step that completes the task sends its analytics event.
    void UpdateTaskAmount();
    /// Several steps at once, stopping at completion, without an analytics event.
    void UpdateTaskAmount(int amount);

    void Fields(Archive& archive) {
        archive("task", task);
        archive("claimed", claimed);
        archive("completedFeedbackShown", completedFeedbackShown);
        archive("progressionAmount", progressionAmount);
    }
};
}  // namespace GameTasks

/// The daily tasks' section ("GameTasksSave.dat"): the current plan, its tasks and its end, and the tasks drawn
/// before. No migration steps. A new section is expired (its end is the start of 1601).
class GameTasksSave final : public SaveData {
public:
    LongDateTime expirationTime;
    std::vector<GameTasks::TaskSave> currentTasksSave;
    /// -1 before the first plan.
    int32_t dailyTasksIndex = -1;
    std::vector<SaveScriptable<GameTasks::Task>> usedTasks;
    bool bestRewardClaimed = false;

    static inline SectionLinks<GameTasksSave, 0> links;
    /// After a new plan was written.
    static inline Event<> OnTasksGenerated;
    /// After a task's progress or claim, or the best-reward flag, changed.
    static inline Event<> OnTaskUpdated;

    /// The tasks of the plan that still exist, in drawing order.
    std::vector<GameTasks::Task*> CurrentTasks() const;
    int DailyTaskIndex() const { return dailyTasksIndex; }
    bool BestRewardClaimed() const { return bestRewardClaimed; }
    void SetBestRewardClaimed(bool claimed);

    /// Starts plan `index` with fresh records of `tasks`, which join the used tasks, ending `durationInMinutes` from
    /// now.
    void RebuildTasksList(int index, const std::vector<GameTasks::Task*>& tasks, float durationInMinutes);
    /// A step on the task's record; nothing without one.
    void UpdateTaskAmount(const GameTasks::Task& task);
    void UpdateTaskAmount(const GameTasks::Task& task, int amount);
    void SetClaimed(const GameTasks::Task& task);
    /// False for a task of no record, with an error; so are the other questions about a record.
    bool GetClaimed(const GameTasks::Task& task) const;
    bool CompletedFeedbackShown(const GameTasks::Task& task) const;
    /// Marks dirty without an event.
    void SetCompletedFeedbackShown(const GameTasks::Task& task);
    /// -1 for a task of no record.
    int GetTaskProgressionAmount(const GameTasks::Task& task) const;
    bool HasCompletedTask(const GameTasks::Task& task) const;
    /// The records that exist and are completed.
    int GetCurrentProgressionAmount() const;
    int GetTasksTotalAmount() const { return static_cast<int>(currentTasksSave.size()); }
    bool HasUsedTask(const GameTasks::Task& task) const;
    /// Forgets the used tasks of exactly that class (not of its subclasses); marks dirty even when none was used.
    void ClearUsedTasks(std::type_index taskType);
    template <class T>
    void ClearUsedTasks() {
        ClearUsedTasks(typeid(T));
    }
    bool IsExpired() const;
    /// Until the plan ends; negative once it has.
    UtcTime::duration GetExpirationTime() const;

    std::vector<Step> UpdateFunctions() override { return {}; }
    void Init() override;
    /// Drops the task records and used tasks whose task no longer exists.
    void Start() override;
    void Fields(Archive& archive) override;

private:
    GameTasks::TaskSave* Record(const GameTasks::Task& task);
    const GameTasks::TaskSave* Record(const GameTasks::Task& task) const;
    /// The record, or null after the error line.
    const GameTasks::TaskSave* Reported(const GameTasks::Task& task) const;
};

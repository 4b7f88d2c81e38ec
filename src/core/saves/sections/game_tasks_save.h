#pragma once

#include <vector>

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
    int32_t progressionAmount = 0;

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

    std::vector<Step> UpdateFunctions() override { return {}; }
    void Init() override;
    /// Drops the task records and used tasks whose task no longer exists.
    void Start() override;
    void Fields(Archive& archive) override;
};

#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/resources.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "liveops/daily_tasks/task.h"

class GameTasksSave;
class MinigamesSave;

namespace GameTasks {

/// The day plans and their lifetime, authored once in "ScriptableData/Design/DailyTasksSettings".
class DailyTasksSettings final : public Asset {
public:
    static constexpr const char* Path = "ScriptableData/Design/DailyTasksSettings";

    float refreshTimeInMinutes = 1800;
    std::vector<DailyTasks> allDailyTasksList;

    static const DailyTasksSettings* Find();
    void Fields(Archive& archive) override;
};

/// Owns the running daily tasks: keeps the current plan's tasks counting, draws the next plan when the current one
/// has expired (only when the home shop is entered, never in mid-game) or a refresh video paid out, and is the one
/// entry through which tasks report progress. It remembers the mini-game last started from a task, so the level's
/// play-again button can offer it until that task is done. A scene singleton; it must have at least one plan.
class TasksManager : public Component {
public:
    /// After every progress report of a task not yet claimed: the task and whether it is completed.
    static inline Event<Task&, bool> OnTaskUpdated;

    float refreshTimeInMinutes = 1800;
    std::vector<DailyTasks>* allDailyTasksList = nullptr;

    ~TasksManager() override;

    static TasksManager* Instance() { return _instance; }
    static void UpdateTaskProgression(Task& task, std::optional<int> amount = std::nullopt);

    /// A plan is drawn, holds tasks and has not expired.
    bool AreThereTasksActive() const;
    Reward* BestReward() const;
    int DailyTasksListCount() const;
    const std::vector<Task*>& CurrentTasks() const { return _currentTasks; }
    const std::optional<std::string>& OngoingMiniGameType() const { return _ongoingMiniGameType; }

    /// Remembers the mini-game and goes to it behind the logo.
    void StartMiniGame(const std::string& stateType);
    void SwitchToNextDailyTask();
    /// False while a mini-game task for the mini-game last started from a task is not completed.
    bool HasCompletedOngoingMiniGameTask() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnShopInit();
    void RunTasks();
    void DestroyTasks();
    void UpdateLookups();
    void BuildTasksList();
    void CheckForFreeTasks(std::type_index type, const DifficultyData& entry);

    static inline TasksManager* _instance = nullptr;
    GameTasksSave* _tasksSave = nullptr;
    MinigamesSave* _minigamesSave = nullptr;
    std::vector<Task*> _allTasksCollection;
    std::vector<Task*> _currentTasks;
    int _dailyTasksIndex = -1;
    std::vector<std::type_index> _tasksTypes;
    std::map<std::type_index, std::vector<Task*>> _availableTasksLookupDict;
    std::optional<std::string> _ongoingMiniGameType;
    bool _running = false;
};

}  // namespace GameTasks

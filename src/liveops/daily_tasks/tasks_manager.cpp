/*
 * Keeps one daily plan active: it resumes the saved plan if that still holds, and otherwise draws
 * the next one. Drawing fills a lookup of free tasks by kind, picks from it row by row, stores the
 * result in the save and then runs the tasks. Running tasks report back through the static
 * `UpdateTaskProgression`, which writes to the save and announces the change. `_currentTasks` and
 * `_running` must move together: tasks are stopped before the list changes and started after it is
 * complete.
 */
#include "liveops/daily_tasks/tasks_manager.h"

#include <algorithm>

#include "collection/rewards/reward.h"
#include "core/saves/class_registry.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
#include "core/services/random/random.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "minigames/framework/end_game_ui.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"

namespace GameTasks {

namespace {

// Null for any task that is not of the mini-game kind. The pointer refers to the task's own
// string, so it is valid only as long as the task is.
const std::string* MinigameOf(const Task* task) {
    const auto* minigame = dynamic_cast<const MinigameTask*>(task);
    return minigame ? &minigame->minigame.fullName : nullptr;
}

/// Draws on a stream of its own for the life of the object and then puts the game's stream back where it was: a plan
/// drawn at start-up, or not drawn after a restart that found one saved, must not shift the packs' and levels' draws.
class SideStream {
public:
    // The current state is saved before anything is replaced. Each word takes the upper half of a
    // further multiply-and-add step of the seed, and its lowest bit is set so that no word can be
    // zero.
    explicit SideStream(uint64_t seed) : _saved(Random::GetState()) {
        Random::State own{};
        for (uint32_t& word : own.words) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            word = static_cast<uint32_t>(seed >> 32) | 1u;
        }
        Random::SetState(own);
    }
    // Puts the saved state back however the scope is left, which is also why copying is forbidden:
    // a copy would restore it a second time.
    ~SideStream() { Random::SetState(_saved); }
    SideStream(const SideStream&) = delete;
    SideStream& operator=(const SideStream&) = delete;

private:
    Random::State _saved;
};

}  // namespace

const DailyTasksSettings* DailyTasksSettings::Find() { return Resources::Load<DailyTasksSettings>(Path); }

void DailyTasksSettings::Fields(Archive& archive) {
    archive("refreshTimeInMinutes", refreshTimeInMinutes);
    archive("allDailyTasksList", allDailyTasksList);
}

TasksManager::~TasksManager() {
    if (_instance == this) _instance = nullptr;
}

void TasksManager::Awake() {
    // A second manager removes itself before it loads or subscribes to anything, and the first
    // stays in charge.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    SaveLoadManager& saves = SaveLoadManager::Instance();
    _minigamesSave = &saves.minigamesSave;
    _tasksSave = &saves.gameTasksSave;
    _allTasksCollection = Resources::LoadAll<Task>("ScriptableData/Game Tasks");
    _currentTasks = _tasksSave->CurrentTasks();
    _dailyTasksIndex = _tasksSave->DailyTaskIndex();
    _tasksTypes = ClassRegistry::ExtractTypes(typeid(Task), false);
    if (ShopState* shop = ShopState::Instance()) shop->OnInit.Add(this, &TasksManager::OnShopInit);
    // A game started from the tasks panel is played again from its end screen until its task is done.
    ::UI::EndGameUI::ongoingTaskGame = [] {
        const TasksManager* tasks = _instance;
        // An empty string tells the end screen that there is no task game to go on with. The
        // instance is read afresh at each call, so the function holds no pointer to a manager.
        if (!tasks || !tasks->_ongoingMiniGameType || tasks->HasCompletedOngoingMiniGameTask()) return std::string();
        return *tasks->_ongoingMiniGameType;
    };
}

void TasksManager::Start() {
    UpdateLookups();
    if (AreThereTasksActive())
        RunTasks();
    else
        SwitchToNextDailyTask();
}

// A rejected duplicate must not clear the hook or stop the tasks that belong to the real instance.
void TasksManager::OnDestroy() {
    if (_instance != this) return;
    ::UI::EndGameUI::ongoingTaskGame = nullptr;
    if (ShopState* shop = ShopState::Instance()) shop->OnInit.Remove(this, &TasksManager::OnShopInit);
    DestroyTasks();
}

int TasksManager::DailyTasksListCount() const {
    return allDailyTasksList ? static_cast<int>(allDailyTasksList->size()) : 0;
}

// The index test shields against both no plan yet (negative) and a plan list that is missing,
// since the count is then 0.
bool TasksManager::AreThereTasksActive() const {
    // A saved plan index past the authored plans (plans were removed since) is no plan at all.
    return _dailyTasksIndex >= 0 && _dailyTasksIndex < DailyTasksListCount() && !_currentTasks.empty() &&
           !_tasksSave->IsExpired();
}

Reward* TasksManager::BestReward() const {
    if (_dailyTasksIndex < 0 || _dailyTasksIndex >= DailyTasksListCount()) return nullptr;
    return (*allDailyTasksList)[static_cast<size_t>(_dailyTasksIndex)].BestReward();
}

// Progress that arrives without a manager is dropped. A claimed task still has its amount passed
// to the save, but listeners are not told, as its reward is already taken.
void TasksManager::UpdateTaskProgression(Task& task, std::optional<int> amount) {
    if (!_instance) return;
    GameTasksSave& save = *_instance->_tasksSave;
    if (amount)
        save.UpdateTaskAmount(task, *amount);
    else
        save.UpdateTaskAmount(task);
    if (!save.GetClaimed(task)) OnTaskUpdated(task, save.HasCompletedTask(task));
}

void TasksManager::StartMiniGame(const std::string& stateType) {
    _ongoingMiniGameType = stateType;
    GameStateManager::SetStateWithTransition(stateType);
}

// True when no task game is under way, or when no current task for that game is unfinished. If two
// tasks shared the game, both would have to be complete.
bool TasksManager::HasCompletedOngoingMiniGameTask() const {
    if (!_ongoingMiniGameType) return true;
    for (Task* task : _currentTasks) {
        const std::string* minigame = MinigameOf(task);
        if (minigame && *minigame == *_ongoingMiniGameType && !_tasksSave->HasCompletedTask(*task)) return false;
    }
    return true;
}

// Reaching the shop ends the run of replays started from the panel. It is also where an expired
// plan is replaced during play.
void TasksManager::OnShopInit() {
    _ongoingMiniGameType.reset();
    if (!AreThereTasksActive()) SwitchToNextDailyTask();
}

void TasksManager::SwitchToNextDailyTask() {
    const int count = DailyTasksListCount();
    if (count == 0) {
        Log::Error("TasksManager: no daily plan is authored");
        return;
    }
    // Wraps around after the last plan: with 3 plans, index 2 goes to 0. Any negative index is
    // first raised to -1, so a fresh save also starts at 0.
    _dailyTasksIndex = (std::max(_dailyTasksIndex, -1) + 1) % count;
    // Must come before the clear, because the tasks are stopped by walking this very list; cleared
    // first, they would stay subscribed.
    DestroyTasks();
    _currentTasks.clear();
    {
        const auto now = Time::UtcNow().time_since_epoch().count();
        // Mixing in the plan index makes the seed depend on the plan as well as the time. The
        // block ends right after the draw, so the game's own stream is back before the save and
        // the tasks run.
        const SideStream stream(static_cast<uint64_t>(now) ^ static_cast<uint64_t>(_dailyTasksIndex));
        BuildTasksList();
    }
    _tasksSave->RebuildTasksList(_dailyTasksIndex, _currentTasks, refreshTimeInMinutes);
    RunTasks();
}

void TasksManager::RunTasks() {
    // The home shop may have drawn a plan and started it before the scene's start.
    if (_running) return;
    for (Task* task : _currentTasks) task->Run();
    _running = true;
}

// Does nothing unless the tasks are running, so each `Destroy` is paired with an earlier `Run`.
void TasksManager::DestroyTasks() {
    if (!_running) return;
    for (Task* task : _currentTasks) task->Destroy();
    _running = false;
}

// Rebuilt from scratch, so it reflects the used tasks and unlocked mini-games of this moment. A
// kind with no free task gets no entry at all, which is why callers test for a missing key.
void TasksManager::UpdateLookups() {
    _availableTasksLookupDict.clear();
    for (std::type_index type : _tasksTypes)
        for (Task* task : _allTasksCollection) {
            // Compares the exact class, so a task is filed under its own kind and never under a
            // base.
            if (std::type_index(typeid(*task)) != type || _tasksSave->HasUsedTask(*task)) continue;
            const std::string* minigame = MinigameOf(task);
            if (minigame && !_minigamesSave->IsUnlocked(*minigame)) continue;
            _availableTasksLookupDict[type].push_back(task);
        }
}

// If a row needs 2 easy tasks and only 1 is free, the used marks of the kind are cleared and the
// lookup is rebuilt, so tasks of earlier plans can come round again. With enough free tasks
// nothing changes.
void TasksManager::CheckForFreeTasks(std::type_index type, const DifficultyData& entry) {
    const auto found = _availableTasksLookupDict.find(type);
    const auto count =
        found == _availableTasksLookupDict.end() ? 0 : std::ranges::count_if(found->second, [&](const Task* task) {
            return task->difficulty == entry.difficultyMode;
        });
    if (count >= entry.amount) return;
    _tasksSave->ClearUsedTasks(type);
    UpdateLookups();
}

// Expects a valid plan index and an emptied `_currentTasks`, to which it appends.
void TasksManager::BuildTasksList() {
    Log::Info("DailyTaskIdx: {}", _dailyTasksIndex);
    const DailyTasks& plan = (*allDailyTasksList)[static_cast<size_t>(_dailyTasksIndex)];
    std::vector<std::string> usedMinigames;
    UpdateLookups();
    for (const TaskTypeSelector& row : plan.DailyTasksTypes()) {
        const std::optional<std::type_index> type = row.TaskType();
        if (!type || row.Difficulties().empty()) continue;
        for (const DifficultyData& entry : row.Difficulties()) {
            CheckForFreeTasks(*type, entry);
            // Looked up only after the check above, which may have rebuilt the dictionary and made
            // older iterators invalid.
            const auto found = _availableTasksLookupDict.find(*type);
            if (found == _availableTasksLookupDict.end()) continue;
            std::vector<Task*> candidates;
            for (Task* task : found->second)
                if (task->difficulty == entry.difficultyMode) candidates.push_back(task);
            for (int i = 0; i < entry.amount; ++i) {
                // Repeated before every draw, since the last one may have ruled out more. With
                // tasks for games A, A and B, drawing an A removes both and leaves only B. The
                // mini-game list spans all rows, so one game appears at most once in a plan.
                std::erase_if(candidates, [&](const Task* task) {
                    const std::string* minigame = MinigameOf(task);
                    return (minigame && std::ranges::find(usedMinigames, *minigame) != usedMinigames.end()) ||
                           std::ranges::find(_currentTasks, task) != _currentTasks.end();
                });
                Task* drawn = GameUtil::GetRandomElement(candidates);
                // When the candidates run out the slot stays empty, so a plan can hold fewer tasks
                // than its rows ask for.
                if (!drawn) continue;
                if (const std::string* minigame = MinigameOf(drawn)) usedMinigames.push_back(*minigame);
                _currentTasks.push_back(drawn);
            }
        }
    }
}

}  // namespace GameTasks

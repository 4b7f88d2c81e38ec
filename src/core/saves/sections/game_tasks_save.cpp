#include "core/saves/sections/game_tasks_save.h"

void GameTasksSave::Init() {
    version = 0;
    if (links.init) links.init(*this);
}

void GameTasksSave::Start() {
    std::erase_if(currentTasksSave, [](const GameTasks::TaskSave& record) { return record.task.IsNull(); });
    std::erase_if(usedTasks, [](const SaveScriptable<GameTasks::Task>& task) { return task.IsNull(); });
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

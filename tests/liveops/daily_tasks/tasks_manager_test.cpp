#include <gmock/gmock.h>

#include "core/saves/save_load_manager.h"
#include "engine/data/json.h"
#include "engine/scene/object.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "liveops/feature_world.h"
#include "packs/unpack/unpack_reveal_game.h"

namespace {

using namespace GameTasks;
using namespace std::chrono;

class TasksManagerTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        store = &Wake();
        task = Resources::Load<Task>("ScriptableData/Game Tasks/Open Packs");
        plans.resize(1);
        Json::Read(R"({"dailyTasks": [{"taskType": {"assemblyQualifiedName": "GameTasks.XPacksTask"},
            "difficulties": [{"difficultyMode": 1, "amount": 1}]}]})",
                   plans[0], "plan");
    }

    TasksManager& Start() {
        TasksManager* manager = nullptr;
        world->Build([&] {
            manager = &Object::Create("Tasks").Add<TasksManager>();
            manager->allDailyTasksList = &plans;
            manager->refreshTimeInMinutes = 60;
        });
        RunFrames(1);
        return *manager;
    }

    SaveLoadManager* store = nullptr;
    Task* task = nullptr;
    std::vector<DailyTasks> plans;
};

TEST_F(TasksManagerTest, ANewSaveDrawsTheFirstPlanAtStartAndItsTasksCountRealEvents) {
    TasksManager& manager = Start();
    ASSERT_TRUE(manager.AreThereTasksActive());
    EXPECT_EQ(store->gameTasksSave.DailyTaskIndex(), 0);
    ASSERT_THAT(manager.CurrentTasks(), testing::ElementsAre(task));
    using Minutes = duration<double, std::ratio<60>>;
    EXPECT_NEAR(Minutes(store->gameTasksSave.GetExpirationTime()).count(), 60, 0.1);
    UnpackRevealGame::OnCompleted();
    EXPECT_EQ(store->gameTasksSave.GetTaskProgressionAmount(*task), 1);
}

TEST_F(TasksManagerTest, ASavedPlanIndexBeyondTheAuthoredPlansIsNoPlanAndANewOneIsDrawn) {
    store->gameTasksSave.RebuildTasksList(5, {task}, 600);
    TasksManager& manager = Start();
    EXPECT_TRUE(manager.AreThereTasksActive());
    EXPECT_EQ(store->gameTasksSave.DailyTaskIndex(), 0) << "the plans restart from the first";
}

TEST(TasksCountdown, ShowsHoursMinutesAndSecondsWithoutDaysAndStopsAtZeroOnceExpired) {
    for (auto [left, text] : {std::pair<system_clock::duration, std::string>{hours(25), "01:00:00"},
                              {hours(3) + minutes(4) + seconds(5), "03:04:05"},
                              {seconds(0), "00:00:00"},
                              {-minutes(90), "00:00:00"}})
        EXPECT_EQ(UI::TasksUI::CountdownText(left), text) << text;
}

}  // namespace

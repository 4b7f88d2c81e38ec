/*
 * Checks daily tasks from their data files to a saved plan that survives a restart.
 * RebuildTasksList starts a plan with an index, its tasks and a lifetime in minutes; progress,
 * claims and shown feedback are then recorded per task. Calls for a task outside the plan are
 * refused. A single step and a counted step both move progress and raise OnTaskUpdated, but they
 * differ in what they send to analytics.
 */
#include <gmock/gmock.h>

#include "collection/rewards/reward.h"
#include "core/saves/class_registry.h"
#include "core/saves/save_load_manager.h"
#include "engine/data/json.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/feature_world.h"

namespace {

using namespace GameTasks;

class GameTasksSaveTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        // Written after the base set-up and before Wake, so the file is in place when the world
        // starts. Its goal of 3 is what the progress tests count against.
        Write("ScriptableData/Game Tasks/New Cards",
              R"({"type": "NewCardTask", "guid": "task-cards", "amountToComplete": 3, "icon": "Icons/Star",
                 "reward": {"type": "PlainReward", "text": "Gems", "amount": 5}})");
        save = &Wake().gameTasksSave;
    }

    void TearDown() override {
        // The event is static and its handler captures a local counter of the test, so it must be
        // dropped here or a later update would call into a dead frame.
        GameTasksSave::OnTaskUpdated.RemoveAll(this);
        FeatureWorldTest::TearDown();
    }

    static Task& Packs() { return *Resources::Load<Task>("ScriptableData/Game Tasks/Open Packs"); }
    static Task& Cards() { return *Resources::Load<Task>("ScriptableData/Game Tasks/New Cards"); }
    // Counts by event name alone, whichever task sent it.
    size_t Completions() const { return std::ranges::count(Tracked(), "task_completed", &TrackedEvent::name); }

    GameTasksSave* save = nullptr;
};

TEST_F(GameTasksSaveTest, ATaskLoadsItsKindDifficultyAndReward) {
    // The cast proves that the "type" string in the file chose the class.
    auto* cards = dynamic_cast<NewCardTask*>(&Cards());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->AmountToComplete(), 3);
    ASSERT_NE(cards->Reward(), nullptr);
    EXPECT_EQ(cards->Reward()->Amount(), 5);
    EXPECT_EQ(Packs().Difficulty(), Task::DifficultyMode::Medium);
}

TEST_F(GameTasksSaveTest, APlanRowNamesItsTaskKindAndTheSevenKindsAreTheTasks) {
    DailyTasks plan;
    // The first row asks for 2 tasks at difficulty 0 and 1 at difficulty 2, so its total is 3 and
    // its second entry reads as Hard. The second row names the base class and must give no kind.
    Json::Read(R"({"dailyTasks": [{"taskType": {"assemblyQualifiedName": "GameTasks.XPacksTask"},
        "difficulties": [{"difficultyMode": 0, "amount": 2}, {"difficultyMode": 2, "amount": 1}]},
        {"taskType": {"assemblyQualifiedName": "GameTasks.Task"}}],
        "bestReward": {"type": "PlainReward", "text": "Chest"}})",
               plan, "plan");
    ASSERT_EQ(plan.DailyTasksTypes().size(), 2u);
    EXPECT_EQ(plan.DailyTasksTypes()[0].TaskType(), std::type_index(typeid(XPacksTask)));
    EXPECT_EQ(plan.DailyTasksTypes()[0].TotalAmount(), 3);
    EXPECT_EQ(plan.DailyTasksTypes()[0].Difficulties()[1].DifficultyMode(), Task::DifficultyMode::Hard);
    EXPECT_EQ(plan.DailyTasksTypes()[1].TaskType(), std::nullopt) << "the base names no kind";
    EXPECT_NE(plan.BestReward(), nullptr);
    // Registering another kind of task changes this count.
    EXPECT_EQ(ClassRegistry::ExtractTypes(typeid(Task), false).size(), 7u);
}

TEST_F(GameTasksSaveTest, ANewSectionHasExpiredBeforeItsFirstPlan) {
    EXPECT_TRUE(save->IsExpired());
    // An index of -1 means no plan has been made yet, since real plans start at 0.
    EXPECT_EQ(save->DailyTaskIndex(), -1);
    save->RebuildTasksList(2, {&Packs(), &Cards()}, 90);
    EXPECT_FALSE(save->IsExpired());
    EXPECT_EQ(save->GetExpirationTime(), std::chrono::minutes(90));
    EXPECT_EQ(save->CurrentTasks(), (std::vector<Task*>{&Packs(), &Cards()}));
    EXPECT_TRUE(save->HasUsedTask(Cards()));
}

TEST_F(GameTasksSaveTest, OnlyTheLastSingleStepSendsTheCompletionAndACountedStepStopsAtTheGoal) {
    save->RebuildTasksList(0, {&Packs(), &Cards()}, 60);
    int updates = 0;
    GameTasksSave::OnTaskUpdated.Add(this, [&] { ++updates; });
    // Packs has a goal of 2, so the second step completes it and sends the event. The third leaves
    // progress at 2 and sends nothing, yet still raises an update.
    for (int i = 0; i < 3; ++i) save->UpdateTaskAmount(Packs());
    EXPECT_EQ(save->GetTaskProgressionAmount(Packs()), 2);
    EXPECT_EQ(Completions(), 1u);
    // Cards has a goal of 3, so a step of 7 stops at 3. This is the fourth update, and two tasks
    // are now complete.
    save->UpdateTaskAmount(Cards(), 7);
    EXPECT_EQ(save->GetTaskProgressionAmount(Cards()), 3);
    EXPECT_TRUE(save->HasCompletedTask(Cards()));
    EXPECT_EQ(Completions(), 1u) << "a counted step sends nothing";
    EXPECT_EQ(save->GetCurrentProgressionAmount(), 2);
    EXPECT_EQ(updates, 4);
}

TEST_F(GameTasksSaveTest, ATaskOfNoRecordChangesNothingAndAnswersWithAnError) {
    save->RebuildTasksList(0, {&Packs()}, 60);
    save->UpdateTaskAmount(Cards());
    save->SetClaimed(Cards());
    // The answer of -1 sets an unknown task apart from one that is planned but not started, which
    // would read 0.
    EXPECT_EQ(save->GetTaskProgressionAmount(Cards()), -1);
    EXPECT_FALSE(save->GetClaimed(Cards()));
    EXPECT_TRUE(log.Has("TaskSave: Something went wrong with task New Cards, NOT present in dictionary"));
}

TEST_F(GameTasksSaveTest, ClearingUsedTasksForgetsOneClassOnly) {
    save->RebuildTasksList(0, {&Packs(), &Cards()}, 60);
    save->ClearUsedTasks<XPacksTask>();
    EXPECT_FALSE(save->HasUsedTask(Packs()));
    EXPECT_TRUE(save->HasUsedTask(Cards()));
    // Matching goes by a task's exact class, not by inheritance, so naming a base class clears
    // nothing.
    save->ClearUsedTasks<IconTask>();
    EXPECT_TRUE(save->HasUsedTask(Cards())) << "a base class matches no task";
}

TEST_F(GameTasksSaveTest, APlanComesBackAfterARestart) {
    save->RebuildTasksList(1, {&Packs(), &Cards()}, 60);
    save->UpdateTaskAmount(Cards(), 2);
    save->SetClaimed(Packs());
    save->SetCompletedFeedbackShown(Packs());
    save->SetBestRewardClaimed(true);
    RunFrames(1);
    world.reset();
    // The save pointer still holds the address from the first Wake, so the checks go through the
    // section of the new world.
    GameTasksSave& restarted = Wake().gameTasksSave;
    EXPECT_EQ(restarted.DailyTaskIndex(), 1);
    EXPECT_EQ(restarted.GetTaskProgressionAmount(Cards()), 2);
    EXPECT_TRUE(restarted.GetClaimed(Packs()));
    EXPECT_TRUE(restarted.CompletedFeedbackShown(Packs()));
    EXPECT_TRUE(restarted.BestRewardClaimed());
    EXPECT_EQ(restarted.usedTasks.size(), 2u);
}

}  // namespace

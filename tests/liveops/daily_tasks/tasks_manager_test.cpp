/*
 * Drives the daily-task manager, its badges, its banner and its countdown text through a real
 * object world, with tasks and plans authored as JSON. A fixture writes the tasks, wakes the save
 * store and reads one plan, and Start() then builds a manager that draws from it. The tests raise
 * the game's static events, such as a finished pack, and read the effect back from the store or
 * from what is shown. A second fixture adds pictures and texts so the finished screen can be
 * measured. Order matters throughout: plan and unlocks first, then the manager, then a frame, then
 * events.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "collection/views/unpacked_card.h"
#include "core/saves/save_load_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/data/json.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/daily_tasks/ui/tasks_alert_badge.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "liveops/daily_tasks/ui/tasks_ui_view.h"
#include "liveops/feature_world.h"
#include "minigames/framework/end_game_ui.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "support/game_shaders.h"
#include "support/ui_fixture.h"
#include "ui/tab_bar/tab_badges.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

using namespace GameTasks;
using namespace std::chrono;

// Shared state for the manager tests: the store that records progress, the pack task most tests
// work with, and the plans, which the manager reads through a pointer. The vector must therefore
// stay in place while the manager lives.
class TasksManagerTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        // Difficulty 2 is what the plan in the minigame test asks for, and an amount of 1 means a
        // single step completes the task.
        Write("ScriptableData/Game Tasks/Play Sort", R"({"type": "MinigameTask", "guid": "task-sort", "difficulty": 2,
            "amountToComplete": 1, "minigame": {"fullName": "SortGameState"}})");
        // No difficulty is given here or for the duplicates task, and the plan that picks the two
        // asks for mode 0. The amount of 9 keeps them unfinished while the test counts up to 3.
        Write("ScriptableData/Game Tasks/New Cards",
              R"({"type": "NewCardTask", "guid": "task-new", "amountToComplete": 9})");
        Write("ScriptableData/Game Tasks/Duplicates",
              R"({"type": "SellXCardsTask", "guid": "task-duplicates", "amountToComplete": 9})");
        store = &Wake();
        task = Resources::Load<Task>("ScriptableData/Game Tasks/Open Packs");
        plans.resize(1);
        // The default plan asks for one pack task of difficulty mode 1, which matches the "Open
        // Packs" task (difficulty 1, two packs). A test that wants other tasks reads a new plan
        // into plans[0] before it starts the manager.
        Json::Read(R"({"dailyTasks": [{"taskType": {"assemblyQualifiedName": "GameTasks.XPacksTask"},
            "difficulties": [{"difficultyMode": 1, "amount": 1}]}]})",
                   plans[0], "plan");
    }

    // Builds the manager, hands it the plans and a 60 minute refresh time, then runs one frame,
    // after which the tests expect the tasks to be drawn. Saves and plans have to be prepared
    // before this call to have a say in the draw.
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
    // The expiration is read as fractional minutes. The tolerance of 0.1 allows six seconds
    // between the draw and this line.
    EXPECT_NEAR(Minutes(store->gameTasksSave.GetExpirationTime()).count(), 60, 0.1);
    // Ending a pack reveal is the step a pack task counts, so progress goes from 0 to 1 of the 2
    // it needs.
    UnpackRevealGame::OnCompleted();
    EXPECT_EQ(store->gameTasksSave.GetTaskProgressionAmount(*task), 1);
}

TEST_F(TasksManagerTest, ASavedPlanIndexBeyondTheAuthoredPlansIsNoPlanAndANewOneIsDrawn) {
    // Stores index 5 while one plan is authored, so 0 is the sole valid index. The saved list does
    // hold a real task, which shows that the index decides and not an empty list.
    store->gameTasksSave.RebuildTasksList(5, {task}, 600);
    TasksManager& manager = Start();
    EXPECT_TRUE(manager.AreThereTasksActive());
    EXPECT_EQ(store->gameTasksSave.DailyTaskIndex(), 0) << "the plans restart from the first";
}

TEST_F(TasksManagerTest, AGameStartedFromItsTaskIsPlayedAgainFromTheEndScreenUntilTheTaskIsDone) {
    Json::Read(R"({"dailyTasks": [{"taskType": {"assemblyQualifiedName": "GameTasks.MinigameTask"},
        "difficulties": [{"difficultyMode": 2, "amount": 1}]}]})",
               plans[0], "plan");
    Task* sort = Resources::Load<Task>("ScriptableData/Game Tasks/Play Sort");
    // The game is unlocked before the manager starts, so it is already open when the plan is
    // drawn.
    store->minigamesSave.UnlockGame("SortGameState");
    TasksManager& manager = Start();
    // The hook is empty until someone assigns it, and calling an empty std::function throws. The
    // assertion therefore stops the test before the call below.
    ASSERT_TRUE(::UI::EndGameUI::ongoingTaskGame);
    EXPECT_EQ(::UI::EndGameUI::ongoingTaskGame(), "") << "no game was started from a task";
    ASSERT_THAT(manager.CurrentTasks(), testing::ElementsAre(sort));
    manager.StartMiniGame("SortGameState");
    ASSERT_EQ(manager.OngoingMiniGameType(), "SortGameState");
    EXPECT_EQ(::UI::EndGameUI::ongoingTaskGame(), "SortGameState");
    // One step is the whole amount of this task, so the hook turns from the game's name to an
    // empty string although nobody ended the game started above.
    store->gameTasksSave.UpdateTaskAmount(*sort);
    ASSERT_TRUE(store->gameTasksSave.HasCompletedTask(*sort));
    EXPECT_EQ(::UI::EndGameUI::ongoingTaskGame(), "") << "the task is done: the rotation goes on";
}

TEST_F(TasksManagerTest, ThePackCardKindsCountTheNewOrTheDuplicateCardsOfEachPackAsOneStep) {
    Json::Read(R"({"dailyTasks": [{"taskType": {"assemblyQualifiedName": "GameTasks.NewCardTask"},
        "difficulties": [{"difficultyMode": 0, "amount": 1}]},
        {"taskType": {"assemblyQualifiedName": "GameTasks.SellXCardsTask"},
        "difficulties": [{"difficultyMode": 0, "amount": 1}]}]})",
               plans[0], "plan");
    Task* fresh = Resources::Load<Task>("ScriptableData/Game Tasks/New Cards");
    Task* doubles = Resources::Load<Task>("ScriptableData/Game Tasks/Duplicates");
    TasksManager& manager = Start();
    ASSERT_THAT(manager.CurrentTasks(), testing::UnorderedElementsAre(fresh, doubles));
    // The flag is left at its default here, and the card counts as new.
    UnpackedCard& newCard = Object::Create("New").Add<UnpackedCard>();
    UnpackedCard& duplicate = Object::Create("Duplicate").Add<UnpackedCard>();
    duplicate.isDuplicate = true;
    const auto progress = [&](const Task* task) { return store->gameTasksSave.GetTaskProgressionAmount(*task); };

    // Reveals new, duplicate, new. The same card object comes twice and still counts twice, so the
    // expected totals are 2 new cards and 1 duplicate.
    for (UnpackedCard* card : {&newCard, &duplicate, &newCard}) UnpackRevealGame::OnCardRevealed(*card);
    EXPECT_EQ(progress(fresh), 0) << "nothing counts before the pack's reveal ends";
    UnpackRevealGame::OnCompleted();
    EXPECT_EQ(progress(fresh), 2);
    EXPECT_EQ(progress(doubles), 1);

    // The second pack holds one new card, so the total goes from 2 to 3. Had the first pack's
    // counts been kept, it would add 3 and give 5, and the duplicates would rise to 2.
    UnpackRevealGame::OnCardRevealed(newCard);
    UnpackRevealGame::OnCompleted();
    EXPECT_EQ(progress(fresh), 3) << "each pack counts afresh";
    EXPECT_EQ(progress(doubles), 1) << "a pack without a duplicate adds nothing";
}

TEST_F(TasksManagerTest, TheTasksBadgesShowWhileATaskWaitsToBeClaimedAndOnlyAfterTheTutorial) {
    const TasksManager& manager = Start();
    VisualNotifications::TasksAlertBadge* button = nullptr;
    VisualNotifications::HomeTabAlertBadge* tab = nullptr;
    world->Build([&] {
        button = &Object::Create("Tasks Badge").Add<VisualNotifications::TasksAlertBadge>();
        tab = &Object::Create("Home Badge").Add<VisualNotifications::HomeTabAlertBadge>();
    });
    RunFrames(1);
    // Reads the badge object's own active flag, so the state of its parents plays no part.
    const auto shown = [](const VisualNotifications::VisualNotification* badge) {
        return badge->GetObject().ActiveSelf();
    };
    EXPECT_FALSE(shown(button)) << "hidden from the start";
    // Adds both steps at once, which completes the two-pack task without raising a pack event.
    store->gameTasksSave.UpdateTaskAmount(*task, 2);
    ASSERT_TRUE(store->gameTasksSave.HasCompletedTask(*task));
    GameTasks::UI::TasksUI::OnButtonDisplay(true);
    // The tab badge is refreshed by hand here, whereas the button badge is expected to follow the
    // display event raised just before.
    tab->UpdateStatus();
    EXPECT_FALSE(shown(button)) << "the opening tutorial keeps every task mark away";
    EXPECT_FALSE(shown(tab));

    store->playerSave.CompleteTutorial();
    GameTasks::UI::TasksUI::OnButtonDisplay(true);
    tab->UpdateStatus();
    EXPECT_TRUE(shown(button));
    EXPECT_TRUE(shown(tab)) << "the Home tab tells of a task to claim too";
    GameTasks::UI::TasksUI::OnButtonDisplay(false);
    EXPECT_FALSE(shown(button)) << "the button left with the home screen";
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Shop);
    EXPECT_FALSE(shown(button)) << "other tabs leave it as it is";
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Home);
    EXPECT_TRUE(shown(button));

    // A default date puts the plan past its end, as the assertion below confirms, while the
    // completed and unclaimed task stays in the save.
    store->gameTasksSave.expirationTime = LongDateTime();
    ASSERT_FALSE(manager.AreThereTasksActive());
    GameTasks::UI::TasksUI::OnButtonDisplay(true);
    tab->UpdateStatus();
    EXPECT_TRUE(shown(button)) << "a plan past its end still holds its claim until the next plan is drawn";
    EXPECT_TRUE(shown(tab));

    // The task's own reward and the plan's best reward are both marked as claimed, so neither can
    // keep a badge up.
    store->gameTasksSave.SetClaimed(*task);
    store->gameTasksSave.SetBestRewardClaimed(true);
    GameTasks::UI::TasksUI::OnTasksUIClosed();
    tab->UpdateStatus();
    EXPECT_FALSE(shown(button)) << "nothing is left to claim once the panel closes";
    EXPECT_FALSE(shown(tab));
}

TEST_F(TasksManagerTest, TheBannerShowsEachStepFromOneBeforeAndTheCompletedLookOnceForTheStepThatCompletes) {
    store->playerSave.CompleteTutorial();
    Start();
    Object* banner = nullptr;
    Label* count = nullptr;
    Image* completed = nullptr;
    world->Build([&] {
        Object& layer = Object::Create("Task Banner Layer");
        banner = &AddRect(layer, "Banner", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {760, 190});
        auto& feedback = layer.Add<GameTasks::UI::TaskFeedbackUI>();
        feedback.bannerRect = banner;
        count = &AddRect(*banner, "Count", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Label>();
        completed = &AddRect(*banner, "Done", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {120, 120}).Add<Image>();
        feedback.completionTxt = count;
        feedback.completedCg = completed;
    });
    RunFrames(1);
    ASSERT_FALSE(banner->ActiveSelf()) << "idle at the side";

    // The save already holds 1 at this point, but the banner opens on the count before the step
    // and moves to the new one while it plays.
    UnpackRevealGame::OnCompleted();
    ASSERT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(count->Text(), "0/2") << "from one step before";
    // The waits assume 60 frames a second: 42 / 60 = 0.7 s, and the 150 frames further down are
    // 2.5 s.
    RunFrames(42);  // 0.7 s
    EXPECT_EQ(count->Text(), "1/2");
    EXPECT_EQ(completed->color.a, 0) << "not completed yet";
    RunFrames(150);  // 2.5 s
    EXPECT_FALSE(banner->ActiveSelf());

    UnpackRevealGame::OnCompleted();
    ASSERT_TRUE(store->gameTasksSave.HasCompletedTask(*task));
    // The feedback is marked as shown as soon as the banner starts, before its animation has
    // played.
    EXPECT_TRUE(store->gameTasksSave.CompletedFeedbackShown(*task));
    EXPECT_EQ(completed->color.a, 0);
    RunFrames(78);  // 1.3 s
    EXPECT_EQ(count->Text(), "2/2");
    EXPECT_FLOAT_EQ(completed->color.a, 1) << "the completed look has faded in";
    RunFrames(150);  // 2.5 s
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_EQ(completed->color.a, 0) << "and is gone with the banner";

    // A third pack raises the same event, but the task is complete and its feedback is marked as
    // shown, so the banner stays down.
    UnpackRevealGame::OnCompleted();
    EXPECT_FALSE(banner->ActiveSelf()) << "a completed task shows its banner once";
}

/// The daily tasks as the game builds them, with the baked pictures and texts.
class TasksViewTest : public TasksManagerTest {
protected:
    // The base set-up comes first because it provides the world. Pictures and texts are put in
    // place before the UI passes are hooked up and before a test builds the screen.
    void SetUp() override {
        TasksManagerTest::SetUp();
        assets.LinkBakedPictures();
        assets.CopyBakedTexts();
        RunUiPasses(*world, this);
    }

    // As a member it is constructed before SetUp runs and lives until the fixture is destroyed, so
    // it covers the whole test body.
    GameShaders shaders;
};

TEST_F(TasksViewTest, TheHomeScreensBannerSlidesOntoTheScreenFromItsEdgeForEachStepAndLeavesAgain) {
    store->playerSave.CompleteTutorial();
    world->Build([&] { BuildDailyTasks(world->ActiveScene()); });
    ASSERT_NE(TasksManager::Instance(), nullptr);
    // BuildDailyTasks brings its own manager, so Start() is not used. The plans must be handed
    // over before the first frame, since the draw reads them.
    TasksManager::Instance()->allDailyTasksList = &plans;
    RunFrames(1);
    Object* banner = world->ActiveScene().Find("Tasks Screen/Task Banner Holder/TaskBanner");
    ASSERT_NE(banner, nullptr);
    // Gives the share of the banner's width that lies on the screen, from 0 to 1. On a screen 1000
    // wide, a banner from -300 to 100 clamps to 0 and 100, so 100 / 400 = 0.25; one wholly past an
    // edge clamps to equal ends and gives 0. Taking the minimum and maximum of opposite corners
    // keeps left and right in order.
    const auto shownPart = [&] {
        const auto corners = banner->transform.WorldCorners();
        const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
        const float width = static_cast<float>(Screen::Size().x);
        return (std::clamp(right, 0.f, width) - std::clamp(left, 0.f, width)) / (right - left);
    };

    UnpackRevealGame::OnCompleted();
    RunFrames(1);
    ASSERT_TRUE(banner->ActiveInHierarchy());
    EXPECT_LT(shownPart(), 0.1f) << "it comes from past the edge";
    RunFrames(30);  // 0.5 s
    EXPECT_GT(shownPart(), 0.85f) << "all but its last tenth is on the screen";
    RunFrames(150);  // 2.5 s
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(TasksViewTest, TheTasksButtonsStarSwingsWhileAClaimWaitsAndRestsOnceTheBadgeHides) {
    store->playerSave.CompleteTutorial();
    world->Build([&] { BuildDailyTasks(world->ActiveScene()); });
    TasksManager::Instance()->allDailyTasksList = &plans;
    RunFrames(1);
    Object* star = world->ActiveScene().Find("Tasks Screen/TasksButton/Face/Content/Icon star");
    ASSERT_NE(star, nullptr);
    auto* animator = star->Get<AnimatorComponent>();
    ASSERT_NE(animator, nullptr) << "the badge's animator sits on the button's icon";
    // Runs 60 frames and returns the widest tilt in degrees, to either side. The first sample is
    // taken before a frame has run, so a check for rest also demands that the star is upright at
    // the moment of the call.
    const auto swing = [&] {
        float widest = 0;
        for (int frame = 0; frame < 60; ++frame, RunFrames(1))
            widest = std::max(widest, std::abs(glm::degrees(glm::eulerAngles(star->transform.LocalRotation()).z)));
        return widest;
    };
    EXPECT_FALSE(animator->GetBool(VisualNotifications::TasksAlertBadge::NotifyParameter));
    EXPECT_LT(swing(), 0.5f) << "nothing to claim: the star rests";

    store->gameTasksSave.UpdateTaskAmount(*task, 2);
    world->ActiveScene().Find("Tasks Screen/TasksButton")->SetActive(true);  // the home screen shows the button
    GameTasks::UI::TasksUI::OnButtonDisplay(true);
    EXPECT_TRUE(animator->GetBool(VisualNotifications::TasksAlertBadge::NotifyParameter));
    EXPECT_GT(swing(), 8.f) << "a claim waits: the star swings";

    GameTasks::UI::TasksUI::OnButtonDisplay(false);
    EXPECT_FALSE(animator->GetBool(VisualNotifications::TasksAlertBadge::NotifyParameter)) << "hidden with the badge";
    EXPECT_LT(swing(), 0.5f) << "and back at rest";
}

// Covers the two edges of the clock text: 25 hours wrap to one hour because days are dropped, and
// an end 90 minutes in the past gives zeros, not a negative time.
TEST(TasksCountdown, ShowsHoursMinutesAndSecondsWithoutDaysAndStopsAtZeroOnceExpired) {
    // The first pair names its types because the list's element type is deduced from it; the
    // braced entries after it convert to that type.
    for (auto [left, text] : {std::pair<system_clock::duration, std::string>{hours(25), "01:00:00"},
                              {hours(3) + minutes(4) + seconds(5), "03:04:05"},
                              {seconds(0), "00:00:00"},
                              {-minutes(90), "00:00:00"}})
        EXPECT_EQ(GameTasks::UI::TasksUI::CountdownText(left), text) << text;
}

}  // namespace

/*
 * Drives the battle tab through the tab bar and compares one list of calls, in order, written by
 * both the recording views and the tab's own show and hide events. The view shown depends on an
 * unlocked event in the save, unless BattleType names one for the next opening. The views' list
 * and BattleType are static, so the fixture resets both around each test.
 */
#include "battle/tab/battle_selector.h"

#include <gmock/gmock.h>

#include "battle/tab/battle_selectable_ui.h"
#include "core/saves/save_fixture.h"
#include "engine/scene/object.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_view.h"

namespace {

using ::testing::ElementsAre;
using Kind = BattleSelector::BattleUiType;

/// A view that writes down what the tab asks of it.
class RecordingView : public BattleSelectableUI {
public:
    std::vector<std::string>* calls = nullptr;
    std::string name;

    void Show() override { calls->push_back(name + " shown"); }
    void Hide() override { calls->push_back(name + " hidden"); }
};

/// The battle tab in the tab bar, with an events view and, unless a test leaves it out, a trophy-road view.
class BattleSelectorTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        BattleSelector::uis.clear();
        BattleSelector::ResetBattleType();
        BattleSelector::OnShow.Add(this, [this] { calls.push_back("tab shown"); });
        BattleSelector::OnHide.Add(this, [this] { calls.push_back("tab hidden"); });
    }
    void TearDown() override {
        // The handlers capture this fixture, so they leave the static events before it is
        // destroyed.
        BattleSelector::OnShow.RemoveAll(this);
        BattleSelector::OnHide.RemoveAll(this);
        BattleSelector::uis.clear();
        BattleSelector::ResetBattleType();
        SaveStoreTest::TearDown();
    }

    void Build(bool withRoad = true) {
        WakeWithUi([this, withRoad](Object& canvas) {
            TabBarTool::BuildTabBar(canvas);
            selector = &canvas.AddChild("Battle Tab").Add<BattleSelector>();
            AddView(canvas, Kind::Events, "events");
            if (withRoad) AddView(canvas, Kind::TrophyRoad, "road");
        });
        // Drops whatever was recorded while the scene was built, so the tests see just what their
        // own tab changes cause.
        calls.clear();
    }
    void AddView(Object& canvas, Kind kind, std::string name) {
        auto& view = canvas.AddChild(name).Add<RecordingView>();
        view.kind = kind;
        // The list is set while the scene is still being built; Show and Hide use the pointer
        // without a check.
        view.calls = &calls;
        view.name = std::move(name);
    }
    void Select(TabBarTool::Tab tab) { TabBarTool::TabBar::Instance().SelectTab(tab); }
    void OpenAnEvent() {
        // The entry's key is what counts here; its value is left at the default.
        SaveLoadManager::Instance().gameEventsSave.unlockedEvents.Set(GameEventsSave::EventRef("cup-event"), {});
    }

    BattleSelector* selector = nullptr;
    std::vector<std::string> calls;
};

// On leaving, the view hides before the tab reports itself hidden; on opening, the view shows
// first too.
TEST_F(BattleSelectorTest, TheTabShowsTheEventsWhileOneIsOpenElseTheTrophyRoad) {
    Build();
    Select(TabBarTool::Tab::BattleSelector);
    Select(TabBarTool::Tab::Home);
    OpenAnEvent();
    Select(TabBarTool::Tab::BattleSelector);
    EXPECT_THAT(calls,
                ElementsAre("road shown", "tab shown", "road hidden", "tab hidden", "events shown", "tab shown"));
}

TEST_F(BattleSelectorTest, AChosenViewHoldsForOneOpeningOnly) {
    Build();
    OpenAnEvent();
    // An event is open, so without this choice the first opening would show the events.
    BattleSelector::BattleType = Kind::TrophyRoad;
    Select(TabBarTool::Tab::BattleSelector);
    Select(TabBarTool::Tab::Home);
    // Leaving the tab clears the choice, so the second opening goes by the open event again.
    EXPECT_FALSE(BattleSelector::BattleType.has_value());
    Select(TabBarTool::Tab::BattleSelector);
    EXPECT_THAT(calls,
                ElementsAre("road shown", "tab shown", "road hidden", "tab hidden", "events shown", "tab shown"));
}

TEST_F(BattleSelectorTest, AKindWithoutAViewIsAnErrorAndLeavesNoViewOpen) {
    Build(false);
    Select(TabBarTool::Tab::BattleSelector);
    EXPECT_TRUE(log.Has("[Battle Selector UI] No battle ui found with TrophyRoad"));
    EXPECT_EQ(selector->CurrentBattleUI(), nullptr);
    // The tab still reports itself shown after the failed lookup, with a hidden report before it
    // and no call to the events view.
    EXPECT_THAT(calls, ElementsAre("tab hidden", "tab shown"));
}

}  // namespace

#include "ui/tab_bar/tab_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/l10n/localized_label.h"
#include "core/remote/dvr.h"
#include "core/saves/save_fixture.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "support/ui_fixture.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_view.h"
#include "ui/tab_bar/tab_ui.h"

namespace {

using namespace TabBarTool;

/// A screen that counts how often it is opened and closed.
class CountingTab : public TabUI {
public:
    Tab tab = Tab::Home;
    int opens = 0, closes = 0;

    Tab GetTab() const override { return tab; }
    void Open() override { ++opens; }
    void Close() override { ++closes; }
};

/// The tab bar with a counting screen for every tab, shown, on a 540 x 1170 screen.
class TabBarTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        WakeWithUi([this](Object& canvas) {
            bar = &BuildTabBar(canvas);
            for (const Tab tab : {Tab::Shop, Tab::Collections, Tab::Home, Tab::BattleSelector, Tab::Ascension}) {
                auto& screen = canvas.AddChild("Screen").Add<CountingTab>();
                // Add creates the screen with Home as its tab, so GetTab answers correctly only
                // from this line on.
                screen.tab = tab;
                screens[tab] = &screen;
            }
        });
        TabBarButton::OnTabOpenSuccess.Add(this, [this] { ++opened; });
        // Added before ShowBar, so the first recorded event is the fixture's own showing of the
        // bar.
        TabBar::OnTabBarShown.Add(this, [this](bool shown) { shownEvents.push_back(shown); });
        bar->ShowBar();
        RunSeconds(0.5f);
    }
    // Both events are static, and their handlers write into this fixture, so they are removed
    // before it goes away.
    void TearDown() override {
        TabBarButton::OnTabOpenSuccess.RemoveAll(this);
        TabBar::OnTabBarShown.RemoveAll(this);
        SaveStoreTest::TearDown();
    }

    void RunSeconds(float seconds) {
        // Rounds up to whole frames, so the wait is never cut short: at 30 frames a second, 0.05 s
        // is 1.5 frames and runs 2.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)); ++i) RunFrame();
    }
    TabBarButton& ButtonOf(Tab tab) const { return *bar->Tabs().at(tab).TabButton; }
    void TapTab(Tab tab) { TapCentre(*world, ButtonOf(tab).GetObject()); }
    // Looks for the lock by its path inside the button, so the names from IconName have to match
    // those the bar gives its icons.
    bool Locked(Tab tab) const {
        return ButtonOf(tab).GetObject().Find("Icon " + IconName(tab) + "/Icon lock")->ActiveSelf();
    }
    static std::string IconName(Tab tab) {
        switch (tab) {
            case Tab::Shop: return "shop";
            case Tab::Collections: return "collections";
            case Tab::Home: return "home";
            case Tab::BattleSelector: return "battle";
            case Tab::Ascension: return "ascension";
        }
        // Reached only by a value outside the listed tabs; leaving out a default case lets
        // compilers warn when a tab is added.
        return "";
    }
    float BannerAlpha() const { return bar->messageCg->alpha; }

    TabBar* bar = nullptr;
    std::map<Tab, CountingTab*> screens;
    int opened = 0;
    std::vector<bool> shownEvents;
};

TEST_F(TabBarTest, TappingAnOpenTabSwitchesScreensAndTappingTheSelectedOneDoesNothing) {
    EXPECT_EQ(bar->SelectedTab(), Tab::Home);
    EXPECT_EQ(screens[Tab::Home]->opens, 1) << "showing the bar reopens its tab";
    EXPECT_TRUE(ButtonOf(Tab::Home).Selected());

    TapTab(Tab::Shop);
    EXPECT_EQ(bar->SelectedTab(), Tab::Shop);
    // Showing the bar in the fixture reopened Home without raising this event, so the count is the
    // tap alone.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(screens[Tab::Home]->closes, 1);
    EXPECT_EQ(screens[Tab::Shop]->opens, 1);
    EXPECT_TRUE(ButtonOf(Tab::Shop).Selected());
    EXPECT_FALSE(ButtonOf(Tab::Home).Selected());

    TapTab(Tab::Shop);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(screens[Tab::Shop]->opens, 1);
}

TEST_F(TabBarTest, ALockedTabWarnsAndKeepsTheScreenUntilItsConditionIsMet) {
    EXPECT_TRUE(Locked(Tab::Collections));
    EXPECT_TRUE(Locked(Tab::BattleSelector));
    EXPECT_TRUE(Locked(Tab::Ascension));
    EXPECT_FALSE(Locked(Tab::Shop)) << "a button without a condition is always open";

    TapTab(Tab::Collections);
    EXPECT_EQ(bar->SelectedTab(), Tab::Home);
    EXPECT_EQ(opened, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(BannerAlpha(), 1) << "the warning slides in";
    // This ends 1.9 seconds after the tap, which covers the slide, the hold and the fade.
    RunSeconds(1.5f);
    EXPECT_EQ(BannerAlpha(), 0) << "and fades after its hold";

    SaveLoadManager::Instance().playerSave.CompleteTutorial();
    // The save has changed behind the buttons, so they are asked to test their conditions again.
    bar->UpdateButtonsConditions();
    EXPECT_FALSE(Locked(Tab::Collections));
    EXPECT_TRUE(Locked(Tab::BattleSelector)) << "the battle tab also needs a league or a live event";
    TapTab(Tab::Collections);
    EXPECT_EQ(bar->SelectedTab(), Tab::Collections);
}

// The locked ascension tab names the level the mode unlocks at, which the remote variable may move.
TEST_F(TabBarTest, TheLockedAscensionTabNamesTheRemoteUnlockLevel) {
    SaveLoadManager::Instance().playerSave.CompleteTutorial();
    bar->UpdateButtonsConditions();
    // A remote 3 is used as it is, while -1 stands for no override and falls back to level 6.
    for (auto [remote, level] : {std::pair{3, 3}, {-1, 6}}) {
        DVR::AscensionUnlockCohorix().SetValue(remote);
        TapTab(Tab::Ascension);
        EXPECT_EQ(bar->SelectedTab(), Tab::Home);
        const LocalizedString& warning = *bar->messageTxt->StringReference();
        EXPECT_EQ(warning.Entry(), "lockedAscension");
        ASSERT_EQ(warning.Variables().size(), 1u);
        // The level has to be stored as a 64-bit integer; std::get throws if the variant holds
        // another type.
        EXPECT_EQ(std::get<int64_t>(warning.Variables().front().second.Get()), level) << remote;
    }
    // The remote variable outlives this test, so it is not left at the -1 of the last round.
    DVR::AscensionUnlockCohorix().SetValue(4);
}

TEST_F(TabBarTest, SelectingInCodeIgnoresLocksAndANonInteractableButtonIgnoresTaps) {
    bar->SelectTab(Tab::Ascension);
    EXPECT_EQ(screens[Tab::Ascension]->opens, 1);
    // Switches off every button but Ascension. Shop has no lock, so only this can make the next
    // tap fail.
    bar->SetInteractableExcept(false, {Tab::Ascension});
    TapTab(Tab::Shop);
    EXPECT_EQ(bar->SelectedTab(), Tab::Ascension);
    bar->SetInteractable(true);
    TapTab(Tab::Shop);
    EXPECT_EQ(bar->SelectedTab(), Tab::Shop);
}

TEST_F(TabBarTest, HidingClosesTheScreenAndShowingAgainReopensTheSameTab) {
    TapTab(Tab::Shop);
    bar->HideBar();
    // The bar counts as inactive at once, but its object stays on until the slide ends; the tap in
    // between must be refused by the bar's state.
    EXPECT_FALSE(bar->Active());
    EXPECT_EQ(screens[Tab::Shop]->closes, 1);
    TapTab(Tab::Home);
    EXPECT_EQ(bar->SelectedTab(), Tab::Shop) << "a bar sliding out takes no taps";
    RunSeconds(0.5f);
    EXPECT_FALSE(bar->GetObject().ActiveSelf());

    // Hiding a hidden bar raises the event again, which is the second false in the list below; the
    // first true came from the fixture.
    bar->HideBar();
    bar->ShowBar();
    RunSeconds(0.5f);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_EQ(screens[Tab::Shop]->opens, 2);
    EXPECT_EQ(shownEvents, (std::vector<bool>{true, false, false, true}));
}

}  // namespace

namespace {

TEST_F(TabBarTest, TheBattleBadgeHidesOnItsOwnTabAndStaysHiddenElsewhereWithNothingWaiting) {
    Object& badge = *ButtonOf(Tab::BattleSelector).GetObject().Find("Icon battle/Badge");
    // Switched on by hand so that there is something to hide; otherwise the check would pass
    // without the badge doing anything.
    badge.SetActive(true);
    bar->SelectTab(Tab::BattleSelector);
    EXPECT_FALSE(badge.ActiveSelf());
    // Forced on again, because the switch to Shop has to decide anew and not merely leave the
    // badge as it was.
    badge.SetActive(true);
    TapTab(Tab::Shop);
    EXPECT_FALSE(badge.ActiveSelf()) << "no league unlocked and no live event under way";
}

}  // namespace

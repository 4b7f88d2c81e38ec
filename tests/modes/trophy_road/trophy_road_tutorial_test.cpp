/*
 * Follows the tutorial hand through the shop: first to the battle tab, then to the play button,
 * until the pre-match screen ends it. OpenShop prepares the save, builds the scene and lets the
 * guide settle; Held then sums up what the guide has taken over in four flags. Leaving and coming
 * back to the shop is the main thing tested, since the guide must release the blocker, hand and
 * tabs whenever it stops.
 */
#include "modes/trophy_road/trophy_road_tutorial.h"

#include <gtest/gtest.h>

#include "battle/prematch/pre_match_ui.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_object.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "packs/shop/shop_fixture.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_bar_view.h"
#include "ui/transitions/input_blocker_ui.h"
#include "ui/tutorial/virtual_hand.h"
#include "ui/tutorial/virtual_hand_view.h"

namespace {

using TabBarTool::Tab;
using TabBarTool::TabBar;

/// The home shop with the tab bar, the input blocker, the pointing hand and the road's manager and tutorial, over
/// one league that opens at the first pack.
class TrophyRoadTutorialTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Write("ScriptableData/TrophyRoad/Bronze League", R"({"type": "TrophyRoadLeagueData", "guid": "league-bronze",
            "unlockedAt": {"packPool": "ScriptableData/PackPools/A", "packIndex": 0}})");
    }

    /// Opens the shop with the road unlocked, after `matches` road matches and with an event open or not.
    void OpenShop(int matches, bool eventOpen = false) {
        Open(
            [&](SaveLoadManager& store) {
                // The save is shaped before the scene is built, so the road is already unlocked
                // when the tutorial first looks at it.
                store.trophyRoadSave.UnlockLeague(*TrophyRoad::TrophyRoadManager::AllLeagues().front());
                // The value-initialised result is enough here, since the tests depend on how many
                // matches were played and not on how they ended.
                for (int i = 0; i < matches; ++i)
                    store.trophyRoadSave.CompleteMatch(TournamentBattle::BattleMatchResult{});
                // Written straight into the unlocked events, so no event asset is needed for one
                // to count as open.
                if (eventOpen) store.gameEventsSave.unlockedEvents.Set(GameEventsSave::EventRef("cup-event"), {});
            },
            [this] {
                Object& canvas = Object::Create("Canvas");
                canvas.Add<Canvas>();
                TabBarTool::BuildTabBar(canvas);
                blocker = &UI::BuildInputBlocker(canvas);
                hand = &BuildVirtualHand(canvas);
                Object& road = Object::Create("Trophy Road");
                road.Add<TrophyRoad::TrophyRoadManager>();
                Object& play =
                    AddRect(canvas, "NextMatchButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 300}, {300, 100});
                play.Add<Image>();
                tutorial = &road.AddChild("Tutorial").Add<TrophyRoad::TrophyRoadTutorial>();
                // Handed over by hand once the component exists, and before the frames below let
                // the guide point at it.
                tutorial->playButton = &play.Add<Button>();
            });
        // Half a second of frames gives the guide time to take hold, so Held reads a settled
        // state.
        RunSeconds(0.5f);
    }

    bool TabOn(Tab tab) const { return TabBar::Instance().Tabs().at(tab).TabButton->Interactable(); }
    bool HandShown() const { return hand->hand->Get<Image>()->Enabled(); }
    /// Everything the guide may take over, as it stands: blocker, hand, battle tab, home tab.
    std::vector<bool> Held() const {
        return {blocker->Blocking(), HandShown(), TabOn(Tab::BattleSelector), TabOn(Tab::Home)};
    }

    UI::InputBlockerUI* blocker = nullptr;
    VirtualHand* hand = nullptr;
    TrophyRoad::TrophyRoadTutorial* tutorial = nullptr;
};

// The guide has not been finished when the shop is left, so it gives up its hold for the time away
// and begins again from the first step on return.
TEST_F(TrophyRoadTutorialTest, ItLeadsToTheBattleTabAndLeavingTheShopGivesEverythingBack) {
    OpenShop(0);
    EXPECT_EQ(Held(), (std::vector<bool>{true, true, true, false})) << "only the battle tab takes a touch";

    Leave();
    RunSeconds(0.5f);
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, true, true})) << "nothing stays blocked or disabled";

    ComeBack();
    RunSeconds(0.5f);
    EXPECT_EQ(Held(), (std::vector<bool>{true, true, true, false})) << "the next entry starts over";
}

TEST_F(TrophyRoadTutorialTest, OnTheBattleTabItPointsAtPlayAndThePreMatchScreenEndsItForTheRun) {
    OpenShop(0);
    // Opening the battle tab moves the guide on: the blocker goes, the hand stays for the play
    // button, and both tabs are now disabled.
    TabBar::Instance().SelectTab(Tab::BattleSelector);
    RunSeconds(0.5f);
    EXPECT_EQ(Held(), (std::vector<bool>{false, true, false, false})) << "the road's screen is free, the tabs are not";

    // Raises the screen's event directly, so no pre-match screen has to be built. Unlike leaving
    // the shop, this ends the guide, and coming back does not revive it.
    PreMatchUI::OnShow.Raise();
    RunFrames(2);
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, true, true}));
    Leave();
    ComeBack();
    RunSeconds(0.5f);
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, true, true})) << "gone for the rest of the run";
}

TEST_F(TrophyRoadTutorialTest, ABattleTabAlreadyOpenSkipsToThePlayButtonAndLeavingStopsItsTaps) {
    OpenShop(0);
    Leave();
    // Selected while the shop is left, so on return the guide finds the tab open and has no first
    // step to show.
    TabBar::Instance().SelectTab(Tab::BattleSelector);
    ComeBack();
    RunSeconds(0.5f);
    EXPECT_EQ(Held(), (std::vector<bool>{false, true, false, false}));

    Leave();
    bool ringShown = false;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        // The ring may show for a few frames only, so its state is gathered over 120 frames; a
        // single look at the end could miss a tap.
        ringShown |= hand->tap->Get<Image>()->Enabled();
    }
    EXPECT_FALSE(ringShown) << "no tap goes on after the shop is left";
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, true, true}));
}

// Each case changes one condition of the {0, false} that starts the guide elsewhere, so either an
// open event or one played match is shown to be enough to keep it away.
TEST_F(TrophyRoadTutorialTest, ItWaitsForNoOpenEventAndNeverComesBackAfterAMatch) {
    for (const auto& [matches, eventOpen] : {std::pair{0, true}, std::pair{1, false}}) {
        OpenShop(matches, eventOpen);
        EXPECT_EQ(Held(), (std::vector<bool>{false, false, true, true})) << matches << " matches";
    }
}

}  // namespace

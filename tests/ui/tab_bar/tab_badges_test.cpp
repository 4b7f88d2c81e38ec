/*
 * Checks when the battle tab's trophy badge shows: the first league must be unlocked, five packs
 * must have been opened since the road was last shown, and another tab must be selected. Packs are
 * simulated by moving a counter in the save, and the badge is made to decide again by raising the
 * tab event before its object is read.
 */
#include "ui/tab_bar/tab_badges.h"

#include <gtest/gtest.h>

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/feature_world.h"
#include "modes/trophy_road/league_order.h"
#include "modes/trophy_road/ui/trophy_road_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

using TabBarTool::Tab;
using TabBarTool::TabBar;

/// The battle tab's trophy badge over the feature world's leagues, one pack into the pool when it is made.
class TrophyBadgeTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        saves = &Wake();
        // Set before the badge is made, so its count starts from 1 and not from 0.
        saves->collectionSave.hitTimelineCounter = 1;
        world->Build(
            [this] { badge = &Object::Create("Trophy Badge").Add<VisualNotifications::TrophyTabAlertBadge>(); });
    }

    void OpenPacks(int count) { saves->collectionSave.hitTimelineCounter += count; }
    bool ShownAfterSelecting(Tab tab) {
        TabBar::OnTabSelected(tab);
        return badge->GetObject().ActiveSelf();
    }

    SaveLoadManager* saves = nullptr;
    VisualNotifications::TrophyTabAlertBadge* badge = nullptr;
};

TEST_F(TrophyBadgeTest, ItShowsFromTheFifthPackSinceTheRoadWasLastShownOnceTheFirstLeagueIsOpen) {
    const auto leagues = TrophyRoad::LeaguesInOrder();
    ASSERT_FALSE(leagues.empty());
    OpenPacks(5);
    EXPECT_FALSE(ShownAfterSelecting(Tab::Home)) << "the first league is still locked";
    saves->trophyRoadSave.UnlockLeague(*leagues.front());
    // Five packs had taken the counter from 1 to 6; at 5 only four have been opened since the
    // start.
    OpenPacks(-1);
    EXPECT_FALSE(ShownAfterSelecting(Tab::Home)) << "four packs";
    OpenPacks(1);
    EXPECT_TRUE(ShownAfterSelecting(Tab::Shop));
    EXPECT_FALSE(ShownAfterSelecting(Tab::BattleSelector)) << "its own tab is open";

    TrophyRoad::UI::TrophyRoadUI::OnShow();
    EXPECT_FALSE(ShownAfterSelecting(Tab::Home)) << "looking at the road starts the count again";
    OpenPacks(5);
    EXPECT_TRUE(ShownAfterSelecting(Tab::Home));
    // The road was last shown at 6, so the counter now lies below the remembered value and the
    // difference must not count as packs.
    saves->collectionSave.hitTimelineCounter = 0;
    EXPECT_FALSE(ShownAfterSelecting(Tab::Home)) << "a new pool starts its timeline again";
}

}  // namespace

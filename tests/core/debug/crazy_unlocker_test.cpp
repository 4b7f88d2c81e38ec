/*
 * Presses the unlock-everything button and follows the walk it starts through the album and the
 * shop until another scene loads. The fixture replaces the debug links with entries in the shared
 * journal, where the states also record being entered, so one list shows the unlocking and the
 * walk. The design switch progressionShopButtons decides whether the button survives, and must be
 * set before the button is built.
 */
#include <gtest/gtest.h>

#include "core/debug/crazy_unlocker.h"
#include "core/states/game_state_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "minigames/framework/minigame_screens_view.h"
#include "minigames/framework/progression_cheat_panel.h"
#include "minigames/framework/progression_manager.h"

namespace {

class CrazyUnlockerTest : public GameStateTest {
protected:
    // A Ref tests false once its object is gone, which is how the first test sees the button
    // removed.
    Ref<Object> panel;
    Ref<Object> cover;
    Image* fill = nullptr;
    bool sceneTwoLoaded = false;

    void SetUp() override {
        GameStateTest::SetUp();
        DebugSettings::links.completeTutorial = [] { Loop::journal.push_back("tutorial completed"); };
        DebugSettings::links.unlockAllCollection = [] { Loop::journal.push_back("collection unlocked"); };
        world.RegisterScene(2, "After Unlock", [this](Scene&) { sceneTwoLoaded = true; });
        StartAtShop();
    }
    // The links and the design switch are static, so they are put back here to keep one test's
    // settings out of the next.
    void TearDown() override {
        DebugSettings::links = {};
        GameDesign::Debug().progressionShopButtons = false;
        GameStateTest::TearDown();
    }

    // Builds the button with its cover and fill, wiring the fields in the same Build block that
    // adds the unlocker.
    CrazyUnlocker* AddUnlocker() {
        CrazyUnlocker* unlocker = nullptr;
        world.Build([&] {
            Object& object = Object::Create("Crazy Button");
            panel = object;
            cover = object.AddChild("Cover");
            fill = &cover->AddChild("Fill").Add<Image>();
            unlocker = &object.Add<CrazyUnlocker>();
            unlocker->coverObj = cover;
            unlocker->fillImg = fill;
            unlocker->button = object.Add<Button>();
        });
        return unlocker;
    }
};

TEST_F(CrazyUnlockerTest, ShipsWithoutTheButton) {
    AddUnlocker();
    RunFrames(1);
    EXPECT_FALSE(panel);
}

TEST_F(CrazyUnlockerTest, UnlocksEverythingThenWalksTheAlbumAndTheShop) {
    GameDesign::Debug().progressionShopButtons = true;
    AddUnlocker();
    EXPECT_FALSE(cover->ActiveSelf());

    panel->Require<Button>().Click();
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_EQ(Loop::journal[0], "tutorial completed");
    EXPECT_EQ(Loop::journal[1], "collection unlocked");
    RunFrames(100);  // a round is two frames: one in the album, one in the shop
    // At two frames a round, 100 frames make about 50 rounds, which fills half the bar. The 110
    // frames after that cover the other half with a few to spare.
    EXPECT_NEAR(fill->fill.amount, 0.5f, 0.02f);
    EXPECT_FALSE(sceneTwoLoaded);
    RunFrames(110);
    EXPECT_TRUE(sceneTwoLoaded);
    EXPECT_EQ(std::ranges::count(Loop::journal, "Binder.Enter"), CrazyUnlocker::Rounds);
    EXPECT_EQ(std::ranges::count(Loop::journal, "Shop.Enter"), CrazyUnlocker::Rounds);
}

TEST_F(CrazyUnlockerTest, TheCheatPanelsButtonWalksOnWhileTheShortcutsHideAwayFromHome) {
    GameDesign::Debug().progressionShopButtons = true;
    Object* button = nullptr;
    world.Build([&] {
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        const auto& manager = Object::Create("Progression").Add<ProgressionManager>();
        Object& root = MiniGameScreens::BuildCheatPanel(canvas, 0, manager).GetObject();
        button = root.Find("Shortcuts/UnlockAll");
    });
    ASSERT_NE(button, nullptr);
    button->Require<Button>().Click();
    // Two frames for each round, and ten more for the start and the scene load. The walk has to
    // run on even though the shortcuts holding the button are hidden away from home.
    RunFrames(2 * CrazyUnlocker::Rounds + 10);
    EXPECT_TRUE(sceneTwoLoaded);
    EXPECT_EQ(std::ranges::count(Loop::journal, "Binder.Enter"), CrazyUnlocker::Rounds);
}

}  // namespace

/*
 * Drives state changes through the manager and reads the order of state operations from the
 * journal. A plain change exits the old state and initialises the new one at once; disposing the
 * old and entering the new wait for the camera to arrive. A cut arrives inside the call, while a
 * move needs about a second of frames. Most of the tests start at the shop with a cleared journal
 * and then interrupt, nest or repeat changes to see which arrivals still count.
 */
#include <gtest/gtest.h>

#include "core/states/game_state_fixture.h"
#include "support/log_capture.h"

namespace {

using Journal = std::vector<std::string>;

TEST_F(GameStateTest, TheFirstChangeRunsWholeInsideACut) {
    // No frame has run, so the manager has not entered the shop and there is no previous state to
    // exit.
    EXPECT_EQ(GameStateManager::State(), nullptr);
    GameStateManager::SetState<Loop::UnpackState>(true);
    EXPECT_EQ(Loop::journal, (Journal{"Unpack.Init", "Unpack.Enter"}));
    EXPECT_EQ(GameStateManager::State(), unpack);
    EXPECT_EQ(GameStateManager::LastState(), nullptr);
    EXPECT_EQ(GameStateManager::EnteredStateName(), "Loop::UnpackState");
    // The camera's x tells the poses apart: 1 is Unpack here, and 2 is Binder in a later test.
    EXPECT_FLOAT_EQ(CameraX(), 1);
}

TEST_F(GameStateTest, AMoveEntersTheNewStateWhenTheCameraArrives) {
    StartAtShop();
    int entered = 0;
    unpack->OnEnter.Add(this, [&] { ++entered; });
    GameStateManager::SetState<Loop::UnpackState>(false);
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Unpack.Init"}));
    EXPECT_EQ(GameStateManager::LastState(), shop);
    // During the move `LastState` is already the shop, while the entered name stays with the shop
    // until the camera arrives.
    EXPECT_EQ(GameStateManager::EnteredStateName(), "Loop::ShopState");
    RunSeconds(1.1f);
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Unpack.Init", "Shop.Dispose", "Unpack.Enter"}));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(GameStateManager::EnteredStateName(), "Loop::UnpackState");
}

TEST_F(GameStateTest, AskingForTheCurrentStateRestartsItInPlace) {
    StartAtShop();
    LogCapture log;
    GameStateManager::SetState<Loop::ShopState>(false);
    // A restart disposes before it initialises, the reverse of a change between two states, and
    // finishes without a camera move.
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Shop.Dispose", "Shop.Init", "Shop.Enter"}));
    EXPECT_TRUE(log.Has("The current state is already set to Loop::Shop"));
    EXPECT_EQ(GameStateManager::LastState(), shop);
    EXPECT_FALSE(cameras->IsTransitioning());
}

TEST_F(GameStateTest, UnknownDoubledAndPoselessStatesAreWarnedOf) {
    StartAtShop();
    LogCapture log;
    Object& second = Object::Create("Second Shop");
    Loop::ShopState& copy = second.Add<Loop::ShopState>();
    EXPECT_TRUE(log.Has("State machine already contains state of type Loop::ShopState"));
    GameStateManager::SetState("Loop::NoSuchState", true);
    EXPECT_TRUE(log.Has("State machine doesn't contains state of type Loop::NoSuchState"));
    EXPECT_EQ(GameStateManager::State(), shop);

    GameStateManager::SetState<Loop::PoselessState>(true);
    // With no pose to travel to, the camera does not arrive, so the change stops after `Init`.
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Poseless.Init"}));
    EXPECT_TRUE(log.Has("There's no virtualCameras with the identifier loop::poseless"));
    GameStateManager::SetState<Loop::BinderState>(true);
    // The cut replaces the unfinished change: Poseless is disposed without having been entered,
    // and the shop's `Dispose` does not appear.
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Poseless.Init", "Poseless.Exit", "Binder.Init", "Poseless.Dispose",
                                      "Binder.Enter"}));
    EXPECT_NE(&copy, shop);
}

TEST_F(GameStateTest, AChangeInsideInitEntersItsStateOnce) {
    StartAtShop();
    for (const bool redirectMoves : {false, true}) {
        SCOPED_TRACE(redirectMoves ? "redirect with a move" : "redirect with a cut");
        Loop::journal.clear();
        // Brings the second pass back from the binder to the shop. The journal is cleared again
        // afterwards so that this step does not count.
        GameStateManager::SetState<Loop::ShopState>(true);
        Loop::journal.clear();
        // Runs inside the outer `SetState`, before that call reaches its camera step. The outer
        // change must then neither enter Unpack nor move the camera back from the binder.
        unpack->duringInit = [=] { GameStateManager::SetState<Loop::BinderState>(!redirectMoves); };
        GameStateManager::SetState<Loop::UnpackState>(true);
        RunSeconds(1.5f);
        EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Unpack.Init", "Unpack.Exit", "Binder.Init", "Unpack.Dispose",
                                          "Binder.Enter"}));
        EXPECT_EQ(GameStateManager::State(), binder);
        EXPECT_EQ(cameras->CurrentCameraId(), "loop::binder");
    }
}

TEST_F(GameStateTest, AChangeInsideEnterStandsOnTheCamera) {
    StartAtShop();
    unpack->duringEnter = [] { GameStateManager::SetState<Loop::BinderState>(false); };
    GameStateManager::SetState<Loop::UnpackState>(true);
    // The inner change began within the outer cut, so this shows that the outer call did not set
    // its own camera again on the way out.
    EXPECT_EQ(cameras->CurrentCameraId(), "loop::binder");
    RunSeconds(1.1f);
    EXPECT_EQ(Loop::journal.back(), "Binder.Enter");
    EXPECT_FLOAT_EQ(CameraX(), 2);
}

TEST_F(GameStateTest, AMoveThenACutCompletesTheMoveFirst) {
    StartAtShop();
    GameStateManager::SetState<Loop::UnpackState>(false);
    RunSeconds(0.2f);
    GameStateManager::SetState<Loop::BinderState>(true);
    // The cut first completes the move under way, whose arrival disposes the shop and enters
    // Unpack. A state can therefore get `Enter` after its own `Exit`.
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Unpack.Init", "Unpack.Exit", "Binder.Init", "Shop.Dispose",
                                      "Unpack.Enter", "Unpack.Dispose", "Binder.Enter"}));
}

TEST_F(GameStateTest, AMoveThenAMoveDropsTheFirstArrival) {
    StartAtShop();
    GameStateManager::SetState<Loop::UnpackState>(false);
    RunSeconds(0.2f);
    GameStateManager::SetState<Loop::BinderState>(false);
    RunSeconds(1.1f);
    // Here the first move's arrival is lost, so neither "Shop.Dispose" nor "Unpack.Enter" appears,
    // unlike after a cut.
    EXPECT_EQ(Loop::journal,
              (Journal{"Shop.Exit", "Unpack.Init", "Unpack.Exit", "Binder.Init", "Unpack.Dispose", "Binder.Enter"}));
}

TEST_F(GameStateTest, ATransitionCutsBehindTheLogo) {
    StartAtShop();
    std::function<void()> middle;
    // Keeps the callback instead of running it, so the test can look at the moment before the logo
    // covers the change.
    GameStateManager::links.logoInOut = [&](std::function<void()> callback) { middle = std::move(callback); };
    GameStateManager::SetStateWithTransition<Loop::BinderState>();
    EXPECT_TRUE(Loop::journal.empty());
    ASSERT_TRUE(middle);
    middle();
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Exit", "Binder.Init", "Shop.Dispose", "Binder.Enter"}));
}

}  // namespace

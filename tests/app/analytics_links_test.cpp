/*
 * Links the analytics to the core's static hooks in a woken world, calls those hooks by hand or
 * through the rules, and checks the names and order of the events tracked.
 */
#include <gmock/gmock.h>

#include "app/analytics_links.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "liveops/feature_world.h"

namespace {

class AnalyticsLinksTest : public FeatureWorldTest {
protected:
    // The hooks are static and would outlive the test, so they are cleared before the base takes
    // its world down.
    void TearDown() override {
        GameStateManager::links.mainMenuLoaded = nullptr;
        GameStateManager::links.gameplayStarted = nullptr;
        PlayerSave::links.levelUpEvent = nullptr;
        CollectionHooks::binderUnlocked = nullptr;
        FeatureWorldTest::TearDown();
    }
};

TEST_F(AnalyticsLinksTest, TheCoresHooksReachTheCatalogue) {
    Wake();
    LinkAnalytics();
    GameStateManager::links.mainMenuLoaded();
    GameStateManager::links.gameplayStarted();
    // The hook gets 4 and the name says 5.
    PlayerSave::links.levelUpEvent(4);
    CollectionRules::Current().AddNewSet();
    std::vector<std::string> names;
    for (const TrackedEvent& event : Tracked()) names.push_back(event.name);
    EXPECT_THAT(
        names, ::testing::ElementsAre("main_menu_loaded", "gameplay_started", "player_levelup_5", "binder_unlocked_2"));
}

}  // namespace

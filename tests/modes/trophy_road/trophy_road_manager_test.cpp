#include "modes/trophy_road/trophy_road_manager.h"

#include <gtest/gtest.h>

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/feature_world.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/game_events_manager.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "packs/shop/shop_state.h"

namespace {

using TrophyRoad::TrophyRoadManager;

/// The feature world's two leagues, Bronze unlockable from the first pack of the first pool and Gold from its fifth,
/// behind the live events.
class TrophyRoadManagerTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        Write("ScriptableData/Sets/First",
              R"({"type": "CardSet", "guid": "set-first", "packPools": ["ScriptableData/PackPools/Meadow"]})");
        Write("ScriptableData/PackPools/Meadow", R"({"type": "PackPool", "guid": "pool-meadow", "packsAmount": 12})");
        Write("ScriptableData/TrophyRoad/Bronze League", R"({"type": "TrophyRoadLeagueData", "guid": "league-bronze",
            "trophiesRequired": 0, "unlockedAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 0}})");
        Write("ScriptableData/TrophyRoad/Gold League", R"({"type": "TrophyRoadLeagueData", "guid": "league-gold",
            "trophiesRequired": 1000, "unlockedAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 5}})");
    }

    SaveLoadManager& Start() {
        SaveLoadManager& saves = Wake();
        world->Build([this] {
            shop = &Object::Create("Shop").Add<ShopState>();
            Object::Create("Trophy Road").Add<TrophyRoadManager>();
            Object::Create("Live Events").Add<GameEvents::GameEventsManager>();
        });
        saves.playerSave.CompleteTutorial();
        return saves;
    }
    void TearDown() override {
        TrophyRoadManager::SkipTrophyRoadUnlock = false;
        FeatureWorldTest::TearDown();
    }

    static GameEvents::GameEventData& CupRoad() {
        return *Resources::Load<GameEvents::GameEventData>("ScriptableData/GameEvents/Cup Road");
    }
    static bool Unlocked(const char* league) {
        return SaveLoadManager::Instance().trophyRoadSave.HasUnlocked(
            *Resources::Load<TrophyRoad::TrophyRoadLeagueData>(std::string("ScriptableData/TrophyRoad/") + league));
    }

    ShopState* shop = nullptr;
};

TEST_F(TrophyRoadManagerTest, TheLeaguesComeInTrophyOrder) {
    Start();
    const auto leagues = TrophyRoadManager::AllLeagues();
    ASSERT_EQ(leagues.size(), 2u);
    EXPECT_EQ(leagues[0]->AssetName(), "Bronze League");
    EXPECT_EQ(leagues[1]->AssetName(), "Gold League");
}

TEST_F(TrophyRoadManagerTest, TheRoadOpensAtTheShopOnlyOnceATournamentIsDoneAndNoEventIsOpen) {
    SaveLoadManager& saves = Start();
    shop->OnEnter.Raise();
    EXPECT_FALSE(Unlocked("Bronze League")) << "no tournament done yet";

    GameEvents::GameEventsManager::UnlockEvent(CupRoad());
    saves.gameEventsSave.CompleteEvent(CupRoad());
    TrophyRoadManager::SkipTrophyRoadUnlock = true;
    shop->OnEnter.Raise();
    EXPECT_FALSE(Unlocked("Bronze League")) << "the entry right after a won tournament match is skipped";
    EXPECT_FALSE(TrophyRoadManager::SkipTrophyRoadUnlock);

    shop->OnEnter.Raise();
    EXPECT_TRUE(Unlocked("Bronze League"));
    EXPECT_FALSE(Unlocked("Gold League")) << "its pack position has not come";
    EXPECT_TRUE(TrophyRoadManager::TrophyRoadUnlocked());

    GameEvents::GameEventsManager::UnlockEvent(
        *Resources::Load<GameEvents::GameEventData>("ScriptableData/GameEvents/Cup Event"));
    saves.collectionSave.hitTimelineCounter = 5;
    shop->OnEnter.Raise();
    EXPECT_TRUE(Unlocked("Gold League")) << "once open, the road stays open beside an open event";
}

}  // namespace

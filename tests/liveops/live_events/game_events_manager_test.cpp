/*
 * Tests how live events open, complete and expire, and how that moves tournaments, trophy-road
 * tiers and the battle tab's badge. Start() wakes the saves, builds the shop and the managers
 * together and counts unlock popups through a static link. The tests then raise the game's own
 * signals, such as entering the shop, finishing a tournament or selecting a tab, and read the
 * saves. Several events share one cup, which lets the tests tell an event's state from its
 * tournament's state.
 */
#include "liveops/live_events/game_events_manager.h"

#include <gmock/gmock.h>

#include "battle/tab/battle_selector.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/feature_world.h"
#include "liveops/live_events/game_event_data.h"
#include "minigames/framework/challenge_level_manager.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/tournaments/tournament_manager.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shop/shop_state.h"
#include "ui/tab_bar/tab_badges.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

using namespace GameEvents;

/// The feature world with its managers and a shop whose entry the test raises, plus a second pack-position cup
/// that comes later, and a challenge level on the road carried by two tiers of a third league.
class GameEventsManagerTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        WriteMeadowPool();
        // The later cup has pack position 9 and is written before the one at position 5, so
        // picking the first authored event instead of the lowest position would show up as a
        // failure.
        Write("ScriptableData/GameEvents/Late Cup", R"({"type": "PRTournamentEventData", "guid": "event-late",
            "tournament": "ScriptableData/Tournaments/Spring Cup",
            "unlockableAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 9}})");
        // Replaces the shared Cup Event with one that has a pack position. It keeps the 60 minute
        // duration that the expiry test steps past.
        Write("ScriptableData/GameEvents/Cup Event", R"({"type": "PRTournamentEventData", "guid": "event-cup",
            "isTemporary": true, "durationInMinutes": 60, "tournament": "ScriptableData/Tournaments/Spring Cup",
            "unlockableAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 5}})");
        Write("ScriptableData/GameEvents/Memory Road", R"({"type": "TRChallengeLevelEventData",
            "guid": "event-memory", "game": {"fullName": "MemoryGameState"},
            "reward": {"type": "PlainReward", "text": "Coins"}})");
        // Both tiers carry the same event, so the second one clashes with the first when tiers are
        // mapped to events.
        Write("ScriptableData/TrophyRoad/Silver League", R"({"type": "TrophyRoadLeagueData", "guid": "league-silver",
            "trophiesRequired": 500, "tiers": [
            {"type": "ChallengeLevelTier", "guid": "tier-memory", "trophiesRequired": 600,
             "challengeLevelEvent": "ScriptableData/GameEvents/Memory Road"},
            {"type": "ChallengeLevelTier", "guid": "tier-memory-again", "trophiesRequired": 700,
             "challengeLevelEvent": "ScriptableData/GameEvents/Memory Road"}]})");
    }

    // The link is static and holds a lambda that captures this fixture. It is cleared here so that
    // it can't be called after the fixture is gone.
    void TearDown() override {
        GameEventData::links = {};
        FeatureWorldTest::TearDown();
    }

    // The saves are woken before the managers are built, and all managers are created in one
    // Build. The popup link is set afterwards, so popups counts what happens once the world
    // stands.
    SaveLoadManager& Start() {
        SaveLoadManager& saves = Wake();
        world->Build([this] {
            shop = &Object::Create("Shop").Add<ShopState>();
            Object::Create("Challenges").Add<ChallengeLevelManager>();
            Object::Create("Trophy Road").Add<TrophyRoad::TrophyRoadManager>();
            Object::Create("Live Events").Add<GameEventsManager>();
        });
        GameEventData::links.tournamentUnlockedPopup = [this](const Tournaments::TournamentData&) { ++popups; };
        return saves;
    }

    // Dereferences the loaded object at once, so the name must be an authored event. Tests compare
    // addresses of these results with what the manager holds, which relies on repeated loads
    // giving the same object.
    static GameEventData& Event(const std::string& name) {
        return *Resources::Load<GameEventData>("ScriptableData/GameEvents/" + name);
    }
    static TrophyRoad::TrophyRoadLeagueData& League(const std::string& name) {
        return *Resources::Load<TrophyRoad::TrophyRoadLeagueData>("ScriptableData/TrophyRoad/" + name + " League");
    }
    static const Tournaments::TournamentData& Cup() {
        return *Resources::Load<Tournaments::TournamentData>("ScriptableData/Tournaments/Spring Cup");
    }

    ShopState* shop = nullptr;
    int popups = 0;
};

TEST_F(GameEventsManagerTest, AfterTheSecondPackTheEarliestCupOpensWhereverItIsAuthoredAndTheOtherWaitsItsTurn) {
    SaveLoadManager& saves = Start();
    // Two packs opened is below both positions, 5 and 9. The cup at 5 is still expected to open,
    // while the one at 9 has to wait.
    saves.collectionSave.hitTimelineCounter = 2;
    shop->OnEnter.Raise();
    EXPECT_TRUE(saves.gameEventsSave.IsUnlocked(Event("Cup Event"))) << "the lowest position, not yet reached";
    EXPECT_FALSE(saves.gameEventsSave.IsUnlocked(Event("Late Cup")));
    EXPECT_FALSE(saves.gameEventsSave.IsUnlocked(Event("Cup Road"))) << "a road event opens by its tier alone";
    EXPECT_TRUE(saves.tournamentsSave.HasUnlocked(Cup()));
    // The popup is checked after two more frames, not right after the event opens.
    RunFrames(2);
    EXPECT_EQ(popups, 1);
    EXPECT_THAT(GameEventsManager::Instance()->LockedEvents(), testing::Contains(&Event("Late Cup")));

    // The counter equals the pack index here, so reaching the position is enough and it need not
    // be passed.
    saves.collectionSave.hitTimelineCounter = 9;
    shop->OnEnter.Raise();
    EXPECT_TRUE(saves.gameEventsSave.IsUnlocked(Event("Late Cup"))) << "once its own position has come";
}

TEST_F(GameEventsManagerTest, NothingUnlocksWhileAPromoBoxIsBeingOpened) {
    SaveLoadManager& saves = Start();
    world->Build([] { Object::Create("Promo Box").Add<PromoBoxState>().IsUnlocking = true; });
    // Nine packs would satisfy both cups, so the promo box being unlocked is what holds them back.
    saves.collectionSave.hitTimelineCounter = 9;
    shop->OnEnter.Raise();
    EXPECT_FALSE(saves.gameEventsSave.HasUnlockedEvents());
    EXPECT_TRUE(GameEventsManager::Instance()->LockedEvents().empty()) << "the locked list is not rebuilt either";
}

TEST_F(GameEventsManagerTest, AnEventThatOpensForAFinishedTournamentIsCompletedAtOnceWithItsTierAndNoPopup) {
    SaveLoadManager& saves = Start();
    saves.tournamentsSave.UnlockTournament(Cup());
    // The cup has two matches, so completing two finishes it before its event has opened.
    saves.tournamentsSave.CompleteMatch(Cup());
    saves.tournamentsSave.CompleteMatch(Cup());
    const auto& tier = *League("Bronze").tiers[0];
    saves.trophyRoadSave.UnlockLeague(League("Bronze"));
    saves.trophyRoadSave.UnlockTier(tier);

    GameEventsManager::UnlockEvent(Event("Cup Road"));
    // Three seconds of frames give a late popup time to appear, so the count of 0 below means that
    // none was queued.
    RunFrames(3 * 60);
    EXPECT_TRUE(saves.gameEventsSave.IsCompleted(Event("Cup Road")));
    EXPECT_TRUE(saves.trophyRoadSave.HasCompletedTier(tier));
    EXPECT_EQ(popups, 0);
    EXPECT_FALSE(GameEventsManager::HasUnlockedAndActiveEvents()) << "so it cannot hold the road closed";
    EXPECT_EQ(GameEventsManager::CompletedTournamentEventsAmount(), 1);
}

TEST_F(GameEventsManagerTest, AnOpenCupWhoseTournamentTheSavesLostStartsAgainRatherThanPayingUncountedMatches) {
    SaveLoadManager& saves = Start();
    // Opens the event in the save directly, not through the manager, so the cup stays locked. That
    // is the broken state the next manager has to recover from.
    saves.gameEventsSave.UnlockEvent(Event("Cup Event"));
    ASSERT_FALSE(saves.tournamentsSave.HasUnlocked(Cup()));
    // The old manager is destroyed and a frame is run before a new one is built, so the two do not
    // stand side by side.
    Destroy(GameEventsManager::Instance()->GetObject());
    RunFrames(1);

    // The checks follow without a frame in between, so the recovery has to happen while the
    // manager is being built.
    world->Build([] { Object::Create("Live Events").Add<GameEventsManager>(); });
    EXPECT_TRUE(saves.tournamentsSave.HasUnlocked(Cup()));
    EXPECT_EQ(saves.tournamentsSave.GetMatchIndex(Cup()), 0);
    EXPECT_TRUE(log.Has("which the saves had lost"));
    saves.tournamentsSave.CompleteMatch(Cup());
    EXPECT_EQ(saves.tournamentsSave.GetMatchIndex(Cup()), 1) << "a won match now counts";
}

TEST_F(GameEventsManagerTest, ATierWithoutItsEventOrWithAnotherTiersIsLoggedAndLeftOutWhileTheRestAreMapped) {
    Start();
    const GameEventsManager& manager = *GameEventsManager::Instance();
    // Both messages are logged while Start() builds the managers. The first comes from the shared
    // Gold tier without an event, the second from the repeated event in Silver.
    EXPECT_TRUE(log.Has("Tier tier-challenge of Gold League carries no event: it is left out"));
    EXPECT_TRUE(log.Has("Tier tier-memory-again of Silver League carries Memory Road, which another tier carries"));
    // Of the two tiers with the same event, the first in the league keeps it.
    EXPECT_EQ(manager.TierOf(Event("Memory Road")), League("Silver").tiers[0].get());
    EXPECT_EQ(manager.TierOf(Event("Cup Road")), League("Bronze").tiers[0].get()) << "a later fault spoils nothing";
}

TEST_F(GameEventsManagerTest, AChallengeLevelEventCompletesWithItsTierWhenItsLevelEnds) {
    SaveLoadManager& saves = Start();
    saves.trophyRoadSave.UnlockLeague(League("Bronze"));
    saves.trophyRoadSave.UnlockLeague(League("Silver"));
    const auto& tier = *League("Silver").tiers[0];
    saves.trophyRoadSave.UnlockTier(tier);
    // A cast to a reference throws std::bad_cast if the event is of another type, so a wrongly
    // authored event ends the test here.
    auto& memory = dynamic_cast<ChallengeLevelEventData&>(Event("Memory Road"));
    GameEventsManager::UnlockEvent(memory);

    GameEventsManager::StartChallengeLevel(memory);
    EXPECT_TRUE(GameEventsManager::IsDoingChallengeLevelEvent());
    ChallengeLevelManager::OnChallengeLevelCompleted.Raise();
    EXPECT_FALSE(GameEventsManager::IsDoingChallengeLevelEvent());
    EXPECT_TRUE(saves.gameEventsSave.IsCompleted(memory));
    EXPECT_TRUE(saves.trophyRoadSave.HasCompletedTier(tier));

    // Completing the level has ended the event's run, so this second signal belongs to no event.
    // If the manager still held the event, it would try to complete it again and log that.
    ChallengeLevelManager::OnChallengeLevelCompleted.Raise();
    EXPECT_FALSE(log.Has("is already completed")) << "an ordinary challenge level after it is not the event's";
}

TEST_F(GameEventsManagerTest, AFinishedTournamentCompletesEveryEventOfItSoNoneHoldsTheRoadClosed) {
    SaveLoadManager& saves = Start();
    const auto& tier = *League("Bronze").tiers[0];
    saves.trophyRoadSave.UnlockLeague(League("Bronze"));
    saves.trophyRoadSave.UnlockTier(tier);
    GameEventsManager::UnlockEvent(Event("Cup Event"));
    GameEventsManager::UnlockEvent(Event("Cup Road"));
    // Raised with the cup and not with an event. Cup Event and Cup Road both belong to it and are
    // open, so both complete, which makes the final count 2; Late Cup shares the cup but is still
    // locked.
    Tournaments::TournamentManager::OnTournamentCompleted.Raise(Cup());
    EXPECT_TRUE(saves.gameEventsSave.IsCompleted(Event("Cup Event")));
    EXPECT_TRUE(saves.gameEventsSave.IsCompleted(Event("Cup Road")));
    EXPECT_TRUE(saves.trophyRoadSave.HasCompletedTier(tier)) << "the road tier of the second event";
    EXPECT_FALSE(saves.gameEventsSave.IsUnlocked(Event("Late Cup"))) << "a locked event of it is left alone";
    EXPECT_FALSE(GameEventsManager::HasUnlockedAndActiveEvents()) << "so the trophy road may open";
    EXPECT_EQ(GameEventsManager::CompletedTournamentEventsAmount(), 2);
}

TEST_F(GameEventsManagerTest, AnExpiredEventClosesOnlyWhenTheBattleTabOpensOnItsEvents) {
    SaveLoadManager& saves = Start();
    GameEventsManager::UnlockEvent(Event("Cup Event"));
    saves.gameEventsSave.RevealEvent(Event("Cup Event"));
    // Moves the clock 61 minutes on, one more than the event's duration of 60.
    clock.Shift(std::chrono::minutes(61));
    TabBarTool::TabBar::OnTabSelected.Raise(TabBarTool::Tab::BattleSelector);
    EXPECT_FALSE(saves.gameEventsSave.IsCompleted(Event("Cup Event"))) << "the tab opened on the trophy road";

    BattleSelector::BattleType = BattleSelector::BattleUiType::Events;
    // The Events view is now chosen but another tab is selected, so the event stays open: the tab
    // and the view both have to match.
    TabBarTool::TabBar::OnTabSelected.Raise(TabBarTool::Tab::Home);
    EXPECT_FALSE(saves.gameEventsSave.IsCompleted(Event("Cup Event")));
    TabBarTool::TabBar::OnTabSelected.Raise(TabBarTool::Tab::BattleSelector);
    // The battle type is shared state that outlives this test, so it is put back before the
    // checks.
    BattleSelector::ResetBattleType();
    EXPECT_TRUE(saves.gameEventsSave.IsCompleted(Event("Cup Event")));
    // The tab signal was raised three times, yet one completion is tracked, since a single one of
    // them closed the event.
    EXPECT_EQ(std::ranges::count(Tracked(), "mission_completed", &TrackedEvent::name), 1);
}

TEST_F(GameEventsManagerTest, TheBattleBadgeTellsOfAnOpenEventButNotOfASavedOneTheGameNoLongerHas) {
    SaveLoadManager& saves = Start();
    VisualNotifications::BattleSelectorTabAlertBadge* badge = nullptr;
    world->Build([&] { badge = &Object::Create("Badge").Add<VisualNotifications::BattleSelectorTabAlertBadge>(); });
    // Puts an open event into the save under a guid that no authored object has. A badge that
    // merely asked whether the save holds open events would show here.
    saves.gameEventsSave.unlockedEvents.Set(GameEventsSave::EventRef("event-gone"), {});
    TabBarTool::TabBar::OnTabSelected.Raise(TabBarTool::Tab::Home);
    EXPECT_FALSE(badge->GetObject().ActiveSelf()) << "nothing the player could play waits";

    GameEventsManager::UnlockEvent(Event("Cup Event"));
    TabBarTool::TabBar::OnTabSelected.Raise(TabBarTool::Tab::Home);
    EXPECT_TRUE(badge->GetObject().ActiveSelf());
    // The event is still open, so it is the selected tab that hides the badge.
    TabBarTool::TabBar::OnTabSelected.Raise(TabBarTool::Tab::BattleSelector);
    EXPECT_FALSE(badge->GetObject().ActiveSelf()) << "hidden on its own tab";
}

}  // namespace

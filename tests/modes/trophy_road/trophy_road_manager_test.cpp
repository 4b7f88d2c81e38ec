/*
 * Follows the trophy road from opening at the shop, through trophies won in matches, to tiers that
 * pay their rewards and the badge on its tab. Matches only add to a pending amount in the save;
 * CheckUnlockedReward moves that into the trophy currency and then unlocks at most one tier.
 * Leagues open when the shop is entered, depending on finished events and on how many packs have
 * been opened. Assets must be written before Start(), which loads the saves and builds the
 * managers. The skip and challenge flags are static and are put back after each test.
 */
#include "modes/trophy_road/trophy_road_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/battle_match_result.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/economy/economy.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/feature_world.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/game_events_manager.h"
#include "modes/trophy_road/league_tier.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/ui/trophy_road_ui.h"
#include "packs/shop/shop_state.h"
#include "ui/tab_bar/tab_badges.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

using TrophyRoad::TrophyRoadManager;

/// The feature world's two leagues, Bronze unlockable from the first pack of the first pool and Gold from its fifth,
/// behind the live events.
class TrophyRoadManagerTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        // The leagues below name this pool in unlockedAt.
        WriteMeadowPool();
        Write("ScriptableData/TrophyRoad/Bronze League", R"({"type": "TrophyRoadLeagueData", "guid": "league-bronze",
            "trophiesRequired": 0, "unlockedAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 0}})");
        Write("ScriptableData/TrophyRoad/Gold League", R"({"type": "TrophyRoadLeagueData", "guid": "league-gold",
            "trophiesRequired": 1000, "unlockedAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 5}})");
    }

    // Builds the shop, the road and the live events into the woken world, then completes the
    // tutorial on the new save, so the tests begin with a player who is past it.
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
        // The flags, the currency table and the save's links are all static. They are emptied here
        // because a later test would otherwise start with this one's settings.
        TrophyRoadManager::SkipTrophyRoadUnlock = false;
        TrophyRoadManager::ChallengeMatch = false;
        CurrencyManager::Initialize({});
        PlayerSave::links = {};
        FeatureWorldTest::TearDown();
    }

    /// Bronze with two reward tiers of Money, both reached by two won matches.
    void WriteRewardTiers() {
        for (const char* kind : {"Money", "Gem", "Ticket", "Trophy"})
            Write(std::string("ScriptableData/Currencies/") + kind,
                  fmt::format(R"({{"type": "{0}", "guid": "currency-{0}"}})", kind));
        // Replaces the league without tiers that SetUp wrote, so this has to run before the league
        // is loaded. With 50 trophies for a win, two wins reach the tiers at 50 and 100 but not
        // the one at 900.
        Write("ScriptableData/TrophyRoad/Bronze League", R"({"type": "TrophyRoadLeagueData", "guid": "league-bronze",
            "trophiesRequired": 0, "unlockedAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 0},
            "tiers": [
              {"type": "GiveRewardTier", "guid": "tier-first", "trophiesRequired": 50, "reward":
                {"type": "CurrencyReward", "currency": "ScriptableData/Currencies/Money", "amount": 150}},
              {"type": "GiveRewardTier", "guid": "tier-second", "trophiesRequired": 100, "reward":
                {"type": "CurrencyReward", "currency": "ScriptableData/Currencies/Money", "amount": 5}},
              {"type": "GiveRewardTier", "guid": "tier-far", "trophiesRequired": 900, "reward":
                {"type": "CurrencyReward", "currency": "ScriptableData/Currencies/Money", "amount": 7}}]})");
        // Comes after the currency files are written, so that the currencies can be found, and
        // before a test starts the world and reads balances.
        CurrencyManager::Initialize();
        LinkPlayerSave(PlayerSave::links);
    }

    static GameEvents::GameEventData& CupRoad() {
        return *Resources::Load<GameEvents::GameEventData>("ScriptableData/GameEvents/Cup Road");
    }
    static bool Unlocked(const char* league) {
        // Asks the save of the current world, so Start() must have run.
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
    // Raising the event stands for the player entering the shop; the manager has subscribed to it
    // by now.
    shop->OnEnter.Raise();
    EXPECT_FALSE(Unlocked("Bronze League")) << "no tournament done yet";

    GameEvents::GameEventsManager::UnlockEvent(CupRoad());
    // The event is unlocked and completed in one go, so a tournament is done and no event is left
    // open.
    saves.gameEventsSave.CompleteEvent(CupRoad());
    TrophyRoadManager::SkipTrophyRoadUnlock = true;
    shop->OnEnter.Raise();
    EXPECT_FALSE(Unlocked("Bronze League")) << "the entry right after a won tournament match is skipped";
    // The flag covers one entry only: the skipped one clears it, so the next entry opens the road.
    EXPECT_FALSE(TrophyRoadManager::SkipTrophyRoadUnlock);

    shop->OnEnter.Raise();
    EXPECT_TRUE(Unlocked("Bronze League"));
    EXPECT_FALSE(Unlocked("Gold League")) << "its pack position has not come";
    EXPECT_TRUE(TrophyRoadManager::TrophyRoadUnlocked());

    // Opens another event and leaves it unfinished. Before the road was open this would have held
    // it back.
    GameEvents::GameEventsManager::UnlockEvent(
        *Resources::Load<GameEvents::GameEventData>("ScriptableData/GameEvents/Cup Event"));
    // Gold unlocks at pack index 5 of the first pool, and the counter now stands there.
    saves.collectionSave.hitTimelineCounter = 5;
    shop->OnEnter.Raise();
    EXPECT_TRUE(Unlocked("Gold League")) << "once open, the road stays open beside an open event";
}

TEST_F(TrophyRoadManagerTest, OpeningTheRoadBanksPendingTrophiesAndUnlocksOneReachedTierAtATime) {
    // Called before Start(), so that the world is built on the league with tiers.
    WriteRewardTiers();
    SaveLoadManager& saves = Start();
    TrophyRoad::TrophyRoadLeagueData& bronze = *TrophyRoadManager::AllLeagues().front();
    TrophyRoadSave& road = saves.trophyRoadSave;
    road.UnlockLeague(bronze);
    // Each win adds 50 pending trophies, 100 after both.
    road.CompleteMatch(TournamentBattle::BattleMatchResult::Win);
    road.CompleteMatch(TournamentBattle::BattleMatchResult::Win);
    const Currency& money = *CurrencyManager::GetCurrency<Money>();
    const Currency& trophy = *CurrencyManager::GetCurrency<Trophy>();
    // Later amounts are compared with this one, because a new save may already hold some money.
    const int moneyBefore = saves.playerSave.GetCurrency(money);
    ASSERT_EQ(road.trophiesObtained, 100);
    ASSERT_EQ(saves.playerSave.GetCurrency(trophy), 0) << "a match's trophies wait for the road";

    const auto& tiers = bronze.tiers;
    // Banks the 100 trophies, which reach the tiers at 50 and 100, yet unlocks only the first of
    // them and pays its 150.
    TrophyRoadManager::Instance()->CheckUnlockedReward();
    EXPECT_EQ(saves.playerSave.GetCurrency(trophy), 100);
    EXPECT_EQ(road.trophiesObtained, 0);
    EXPECT_TRUE(road.HasCompletedTier(*tiers[0])) << "a reward tier pays as it unlocks";
    EXPECT_FALSE(road.HasUnlockedTier(*tiers[1])) << "one tier per opening";
    EXPECT_EQ(saves.playerSave.GetCurrency(money), moneyBefore + 150);

    // Nothing is pending any more, but the banked 100 still reach the second tier, whose 5 brings
    // the total won to 155.
    TrophyRoadManager::Instance()->CheckUnlockedReward();
    EXPECT_TRUE(road.HasCompletedTier(*tiers[1]));
    EXPECT_EQ(saves.playerSave.GetCurrency(money), moneyBefore + 155);
    EXPECT_EQ(saves.playerSave.GetCurrency(trophy), 100) << "nothing is banked twice";

    // The next tier needs 900 trophies against a balance of 100, so this opening changes nothing.
    TrophyRoadManager::Instance()->CheckUnlockedReward();
    EXPECT_FALSE(road.HasUnlockedTier(*tiers[2])) << "out of reach";
    EXPECT_EQ(saves.playerSave.GetCurrency(money), moneyBefore + 155) << "no tier pays twice";
}

TEST_F(TrophyRoadManagerTest, AChallengeMatchDoublesTheTrophiesItWins) {
    TrophyRoadSave& road = Start().trophyRoadSave;
    // The flag is read when the match completes: the win is worth 2 x 50 = 100. With it off again,
    // the draw adds a plain 30 and makes 130.
    TrophyRoadManager::ChallengeMatch = true;
    road.CompleteMatch(TournamentBattle::BattleMatchResult::Win);
    EXPECT_EQ(road.trophiesObtained, 100);
    TrophyRoadManager::ChallengeMatch = false;
    road.CompleteMatch(TournamentBattle::BattleMatchResult::Draw);
    EXPECT_EQ(road.trophiesObtained, 130);
}

TEST_F(TrophyRoadManagerTest, TheTrophyBadgeCountsPacksSinceTheRoadWasLastShownOnceTheRoadIsOpen) {
    SaveLoadManager& saves = Start();
    // The badge is made at a count of 2, which is where it starts counting packs from.
    saves.collectionSave.hitTimelineCounter = 2;
    VisualNotifications::TrophyTabAlertBadge* badge = nullptr;
    world->Build([&] { badge = &Object::Create("Trophy Badge").Add<VisualNotifications::TrophyTabAlertBadge>(); });
    // Opens the given number of packs and then selects the Home tab, since a tab selection is what
    // makes the badge update. Passing 0 just asks it to look again.
    const auto packsLater = [&](int packs) {
        saves.collectionSave.hitTimelineCounter += packs;
        TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Home);
        return badge->GetObject().ActiveSelf();
    };
    // The count goes from 2 to 7, enough packs for the badge, but no league is unlocked yet.
    EXPECT_FALSE(packsLater(5)) << "the road is not open yet";
    saves.trophyRoadSave.UnlockLeague(*TrophyRoadManager::AllLeagues().front());
    // No pack is added here; the five from before count as soon as the road is open.
    EXPECT_TRUE(packsLater(0)) << "five packs since the badge was made";
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::BattleSelector);
    EXPECT_FALSE(badge->GetObject().ActiveSelf()) << "hidden on its own tab";
    // Showing the road restarts the count from 7, so 11 is still too few and 12 is the fifth pack.
    TrophyRoad::UI::TrophyRoadUI::OnShow();
    EXPECT_FALSE(packsLater(4));
    EXPECT_TRUE(packsLater(1)) << "the fifth pack after the road was shown";
    saves.collectionSave.hitTimelineCounter = 0;
    // A starting point of 0 is treated as none set, so even nine packs do not bring the badge up.
    TrophyRoad::UI::TrophyRoadUI::OnShow();
    EXPECT_FALSE(packsLater(9)) << "a count started at 0 waits for the next look at the road";
}

}  // namespace

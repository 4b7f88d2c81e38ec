/*
 * Checks the trophy road's saved progress against the feature world's Bronze and Gold leagues.
 * SetUp wakes the store and keeps a pointer to its road section; the tests drive that section
 * directly, then read back its fields, the tracked events and the log. A tier depends on its
 * league, so the order is league unlocked, tier unlocked, tier completed. Match results feed the
 * streaks, trophies and super pack offers, and the closing tests look at when the road may open
 * and at a tournament tier's best reward.
 */
#include <gmock/gmock.h>

#include "battle/battle_match_result.h"
#include "collection/rewards/reward.h"
#include "core/saves/save_load_manager.h"
#include "liveops/feature_world.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/trophy_road/league_tier.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"

namespace {

using TournamentBattle::BattleMatchResult;
using TrophyRoad::TrophyRoadLeagueData;

class TrophyRoadSaveTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        // Points into the store that this Wake returned, so a test that wakes the store again has
        // to use the new reference instead.
        save = &Wake().trophyRoadSave;
    }
    void TearDown() override {
        // The link is static and outlives the fixture. The match test stores a lambda there that
        // refers to its own loop variable, so it must be gone before another test runs.
        TrophyRoadSave::links.isChallengeMatch = nullptr;
        FeatureWorldTest::TearDown();
    }

    static const TrophyRoadLeagueData& League(const std::string& name) {
        // The loaded pointer is dereferenced unchecked, so the name has to be that of an existing
        // league asset, without the " League" ending.
        return *Resources::Load<TrophyRoadLeagueData>("ScriptableData/TrophyRoad/" + name + " League");
    }
    size_t Sent(std::string_view name) const { return std::ranges::count(Tracked(), name, &TrackedEvent::name); }

    TrophyRoadSave* save = nullptr;
};

// Gold is unlocked before Bronze on purpose: the first league is decided by trophies required, not
// by the order of unlocking, so Bronze counts as reached at once and Gold waits for ReachLeague.
TEST_F(TrophyRoadSaveTest, TheFirstLeagueIsReachedAsItUnlocksWithoutAnEventAndLaterOnesWhenReached) {
    save->UnlockLeague(League("Gold"));
    save->UnlockLeague(League("Bronze"));
    EXPECT_TRUE(save->HasReached(League("Bronze"))) << "the league of fewest trophies comes first";
    EXPECT_FALSE(save->HasReached(League("Gold")));
    EXPECT_EQ(Tracked().size(), 0u);
    // A value other than zero, so that the reset done by ReachLeague can be seen.
    save->superPackRVCounter = 2;
    save->ReachLeague(League("Gold"));
    EXPECT_TRUE(save->HasReached(League("Gold")));
    EXPECT_EQ(save->superPackRVCounter, 0);
    EXPECT_EQ(Sent("trophyroadleague_reached_gold"), 1u);
    save->UnlockLeague(League("Gold"));
    EXPECT_TRUE(log.Has("League Gold League is already unlocked!"));
}

// Walks the refusals in order: no league, no tier, tier unlocked twice, tier completed twice. A
// refused call shows up as a log line.
TEST_F(TrophyRoadSaveTest, ATierUnlocksAndCompletesOnlyInsideItsUnlockedLeague) {
    const TrophyRoad::TrophyRoadLeagueTier& tier = *League("Gold").tiers[0];
    save->UnlockTier(tier);
    EXPECT_TRUE(log.Has("League Gold League is not unlocked!"));
    save->UnlockLeague(League("Gold"));
    save->CompleteTier(tier);
    EXPECT_TRUE(log.Has("Tier tier-challenge in Gold League is not unlocked!"));
    save->UnlockTier(tier);
    save->UnlockTier(tier);
    EXPECT_TRUE(log.Has("Tier tier-challenge in Gold League is already unlocked!"));
    // Two UnlockTier calls came before this, yet one event was sent, so the refused repeat tracks
    // nothing.
    EXPECT_EQ(Sent("trophyroadtier_reached_Gold League ChallengeLevelTier 1400"), 1u);
    EXPECT_FALSE(save->HasCompletedTier(tier));
    save->CompleteTier(tier);
    save->CompleteTier(tier);
    EXPECT_TRUE(log.Has("Tier tier-challenge in Gold League is already completed!"));
    EXPECT_TRUE(save->HasCompletedTier(tier));

    // One frame runs between the last change and the end of the world. The progress must then come
    // back through a new Wake, which is why the checks below use `restarted` and look the tier up
    // again.
    RunFrames(1);
    world.reset();
    TrophyRoadSave& restarted = Wake().trophyRoadSave;
    EXPECT_TRUE(restarted.HasUnlockedTier(*League("Gold").tiers[0]));
    EXPECT_TRUE(restarted.HasCompletedTier(*League("Gold").tiers[0]));
}

TEST_F(TrophyRoadSaveTest, AMatchCountsItsStreaksAndHoldsBackItsTrophies) {
    struct Case {
        BattleMatchResult result;
        bool challenge;
        int trophies, winStreak, loseStreak, winLoseCounter;
    };
    // From a streak of one win and one loss behind it, so both streaks show what each result does.
    for (const Case& c :
         {Case{BattleMatchResult::Win, false, 50, 2, 0, 1}, Case{BattleMatchResult::Win, true, 100, 2, 0, 1},
          Case{BattleMatchResult::Draw, false, 30, 1, 1, 0}, Case{BattleMatchResult::Lose, true, 0, 0, 2, -1}}) {
        *save = {};
        // Starting both streaks at 1 tells a reset from a kept value: a win gives 2 and 0, a loss
        // 0 and 2, and a draw leaves 1 and 1.
        save->winStreak = save->loseStreak = 1;
        TrophyRoadSave::links.isChallengeMatch = [&] { return c.challenge; };
        save->CompleteMatch(c.result);
        const auto name = TournamentBattle::BattleMatchResultName(c.result);
        EXPECT_EQ(save->trophiesObtained, c.trophies) << name;
        EXPECT_EQ(save->winStreak, c.winStreak) << name;
        EXPECT_EQ(save->loseStreak, c.loseStreak) << name;
        EXPECT_EQ(save->WinLoseCounter(), c.winLoseCounter) << name;
        EXPECT_EQ(save->MatchesPlayed(), 1) << name;
        EXPECT_TRUE(save->Dirty()) << name;
    }
}

// Two wins are not enough and the third opens the offer. Three showings then use up the league's
// share, and reaching Gold clears that count but not the wins, so the offer is back without
// another match.
TEST_F(TrophyRoadSaveTest, SuperPackOffersNeedWinsEverAndAreCappedPerLeague) {
    save->UnlockLeague(League("Bronze"));
    save->UnlockLeague(League("Gold"));
    for (int i = 0; i < 2; ++i) save->CompleteMatch(BattleMatchResult::Win);
    EXPECT_FALSE(save->CanShowSuperPackRV());
    save->CompleteMatch(BattleMatchResult::Win);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(save->CanShowSuperPackRV());
        save->OnShowSuperPackRV();
    }
    EXPECT_FALSE(save->CanShowSuperPackRV());
    save->ReachLeague(League("Gold"));
    EXPECT_TRUE(save->CanShowSuperPackRV()) << "the wins go on counting in the next league";
}

TEST_F(TrophyRoadSaveTest, EasyBattlesAreUsedUpOneMatchAtATime) {
    // Clears the flag first, so the Dirty check below speaks for ConsumeEasyBattle alone: with no
    // easy battles left it neither goes below 0 nor marks the save.
    save->SetDirty(false);
    save->ConsumeEasyBattle();
    EXPECT_EQ(save->easyBattlesAmount, 0);
    EXPECT_FALSE(save->Dirty());
    save->SetEasyBattles(2);
    save->ConsumeEasyBattle();
    EXPECT_TRUE(save->IsEasyBattle());
    save->ConsumeEasyBattle();
    EXPECT_FALSE(save->IsEasyBattle());
}

TEST_F(TrophyRoadSaveTest, TheRoadOpensAfterATournamentEventWithNoEventLeftOpenAndThenStaysOpen) {
    GameEventsSave& events = SaveLoadManager::Instance().gameEventsSave;
    const auto& cup = *Resources::Load<GameEvents::GameEventData>("ScriptableData/GameEvents/Cup Event");
    const auto& road = *Resources::Load<GameEvents::GameEventData>("ScriptableData/GameEvents/Cup Road");
    EXPECT_FALSE(TrophyRoadSettings::TrophyRoadCanBeUnlocked());
    events.UnlockEvent(cup);
    events.UnlockEvent(road);
    // One of the two events is now complete and the other still open, which separates the two
    // conditions: a finished tournament event alone is not enough.
    events.CompleteEvent(cup);
    EXPECT_FALSE(TrophyRoadSettings::TrophyRoadCanBeUnlocked()) << "an event is still open";
    // An unlocked league answers yes even though an event is open. Replacing the save afterwards
    // takes that league away, so the last check rests on the events alone.
    save->UnlockLeague(League("Bronze"));
    EXPECT_TRUE(TrophyRoadSettings::TrophyRoadCanBeUnlocked()) << "the road is open already";
    *save = {};
    events.CompleteEvent(road);
    EXPECT_TRUE(TrophyRoadSettings::TrophyRoadCanBeUnlocked());
}

TEST_F(TrophyRoadSaveTest, ATournamentTiersBestRewardIsItsTournamentsLastMatchReward) {
    // The cast picks out the tournament kind of tier, and the fatal assertions stop the test
    // before a null pointer is followed.
    const auto* tier = dynamic_cast<const TrophyRoad::TournamentTier*>(League("Bronze").tiers[0].get());
    ASSERT_NE(tier, nullptr);
    ASSERT_NE(tier->TournamentEvent(), nullptr);
    ASSERT_NE(tier->BestReward(), nullptr);
    EXPECT_EQ(tier->BestReward()->Amount(), 40);
}

}  // namespace

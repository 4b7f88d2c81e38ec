/*
 * Runs the trophy road's linked migration step on a hand-built save section and checks what it
 * pays into the collection. The fixture writes one league, links the step once the collection is
 * set up and restores the unlinked list at the end. The test marks tiers as completed or not,
 * calls the step directly, then reads the outcome from the collection rules, the log and the dirty
 * flags.
 */
#include <gmock/gmock.h>

#include "collection/collection_fixture.h"
#include "collection/rewards/reward.h"
#include "core/saves/sections/trophy_road_save.h"
#include "modes/progression/pack_pools_progression.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_types.h"

namespace {

/// A league whose two reward tiers pay Promo1 and C1, and a third tier that pays D2.
class PackPoolsProgressionTest : public CollectionTest {
protected:
    void SetUp() override {
        RegisterRewardTypes();
        RegisterTrophyRoadTypes();
        Write("ScriptableData/TrophyRoad/Bronze", R"({"type": "TrophyRoadLeagueData", "guid": "bronze", "tiers": [
            {"type": "GiveRewardTier", "guid": "promo", "trophiesRequired": 100,
             "reward": {"type": "SingleCardReward", "cardReward": "ScriptableData/Cards/Promo1"}},
            {"type": "GiveRewardTier", "guid": "common", "trophiesRequired": 200,
             "reward": {"type": "SingleCardReward", "cardReward": "ScriptableData/Cards/C1"}},
            {"type": "GiveRewardTier", "guid": "unpaid", "trophiesRequired": 300,
             "reward": {"type": "SingleCardReward", "cardReward": "ScriptableData/Cards/D2"}}]})");
        CollectionTest::SetUp();
        LinkPackPoolsProgression();
    }
    void TearDown() override {
        // The links are static, so the bare named step is put back to keep this link out of later
        // tests.
        TrophyRoadSave::links = {{{"ToPackPoolsProgression"}}};
        CollectionTest::TearDown();
    }

    LogCapture log;
};

TEST_F(PackPoolsProgressionTest, AnOlderTrophyRoadGivesTheCardsOfItsCompletedTiersAndSleevesThem) {
    // C1 is the one card of C1 to C6 and H1 to H3 not owned yet, so its tier reward is what fills
    // the page.
    for (const char* name : {"C3", "C4", "C5", "C6", "H1", "H2", "H3"}) Rules().AddCardToGlobalCollection(Card(name));
    Rules().AddCard(Card("C2"));
    TrophyRoadSave road;
    TrophyRoadSave::LeagueSave league;
    // Keys are the tier guids of the league written in SetUp, and the value says whether the tier
    // was completed.
    league.tiersProgress.Set("promo", {true});
    league.tiersProgress.Set("common", {true});
    league.tiersProgress.Set("unpaid", {false});
    road.leaguesProgress.Set(SaveScriptable<TrophyRoad::TrophyRoadLeagueData>("bronze"), league);

    TrophyRoadSave::links.steps[0](road);
    EXPECT_TRUE(Rules().HasCard(Card("Promo1")));
    EXPECT_TRUE(Rules().HasCard(Card("C1")));
    EXPECT_FALSE(Rules().HasCard(Card("D2"))) << "an unfinished tier pays nothing";
    EXPECT_FALSE(Rules().HasNewCards());
    EXPECT_TRUE(log.Has("Simulate binderPageCompleted 0")) << "C1 completed the first page";
    EXPECT_TRUE(save.Dirty());
    EXPECT_TRUE(road.Dirty());
}

}  // namespace

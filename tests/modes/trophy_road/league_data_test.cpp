/*
 * Loads leagues and their tiers from JSON and checks the fields, the link from a tier back to its
 * league, and the repair of guids that occur twice. The save knows a tier by its guid, so two
 * tiers of one league must not share one, and a replacement has to come out the same at every
 * launch. Renewal happens when a league is initialised, and the messages it logs are caught from
 * the start of the fixture. The last test uses a tier on its own, without any assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "collection/catalogue/catalogue_types.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/rewards/reward_kinds.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_types.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

using namespace TrophyRoad;

// Has the form of a real guid, 32 lowercase hex digits, so the tiers holding it differ from valid
// ones only in being duplicates.
constexpr const char* Shared = "0123456789abcdef0123456789abcdef";

/// Two leagues, written out of trophy order: Bronze holds three tiers of the three kinds, all with one guid; Silver
/// holds a tier with that same guid; Empty holds no tiers at all.
class LeagueDataTest : public WorldTest {
protected:
    void SetUp() override {
        // The types are registered before anything is loaded, because the JSON names them as text
        // and the loader has to know which class to create for each name.
        RegisterCatalogueTypes();
        RegisterRewardTypes();
        RegisterTrophyRoadTypes();
        UseAssets(folder.Path());
        Write("ScriptableData/Pools/P1", R"({"type": "PackPool", "packsAmount": 20})");
        // Written before Bronze although it needs more trophies, and its one tier has the guid
        // that Bronze uses three times.
        Write("ScriptableData/TrophyRoad/Silver", std::string(R"({"type": "TrophyRoadLeagueData", "guid": "silver",
            "trophiesRequired": 1000, "tiers": [{"type": "GiveRewardTier", "guid": ")") +
                                                      Shared + R"(", "trophiesRequired": 1200}]})");
        Write("ScriptableData/TrophyRoad/Bronze",
              std::string(R"({"type": "TrophyRoadLeagueData", "guid": "bronze", "analyticsId": "bronze",
            "trophiesRequired": 0, "unlockedAt": {"packPool": "ScriptableData/Pools/P1", "packIndex": 4},
            "backgroundColor": {"x": 0.5, "y": 0.25, "z": 0, "w": 1}, "backgroundScrollMat": "Scroll", "playersPercentage": 70,
            "tiers": [{"type": "GiveRewardTier", "guid": ")") +
                  Shared + R"(", "trophiesRequired": 100, "reward": {"type": "CurrentPackReward"}},
                {"type": "TournamentTier", "guid": ")" +
                  Shared + R"(", "trophiesRequired": 300},
                {"type": "ChallengeLevelTier", "guid": ")" +
                  Shared + R"(", "trophiesRequired": 500}]})");
        Write("ScriptableData/TrophyRoad/Empty", R"({"type": "TrophyRoadLeagueData", "guid": "empty"})");
        world.Build([] { Object::Create("Card Database").Add<ScriptableDB>(); });
    }

    // Drops the loaded leagues, which the tests change, so the next test loads its own from its
    // own folder.
    void TearDown() override { Resources::Clear(); }

    void Write(const std::string& path, const std::string& text) { folder.WriteAsset(path, text); }

    // Hands out the shared loaded asset, not a copy: a test that changes a tier through it changes
    // what later calls return.
    static TrophyRoadLeagueData& League(const std::string& name) {
        return *Resources::Load<TrophyRoadLeagueData>("ScriptableData/TrophyRoad/" + name);
    }

    TempFolder folder;
    // Lives as long as the fixture, so it already listens while SetUp builds the database and the
    // duplicates are reported.
    LogCapture startLog;
};

TEST_F(LeagueDataTest, ALeagueLoadsItsFieldsAndItsTiersInAuthoredOrderLinkedBack) {
    TrophyRoadLeagueData& bronze = League("Bronze");
    EXPECT_EQ(bronze.guid, "bronze");
    EXPECT_EQ(bronze.analyticsId, "bronze");
    EXPECT_EQ(bronze.unlockedAt.packPool, Resources::Load<PackPool>("ScriptableData/Pools/P1"));
    EXPECT_EQ(bronze.unlockedAt.packIndex, 4);
    EXPECT_EQ(bronze.backgroundColor, glm::vec4(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(bronze.backgroundScrollMat, "Scroll");
    EXPECT_EQ(bronze.playersPercentage, 70);
    ASSERT_EQ(bronze.tiers.size(), 3u);
    // The casts prove that the type named in the JSON chose the class; a plain base tier would
    // give null.
    const auto* reward = dynamic_cast<const GiveRewardTier*>(bronze.tiers[0].get());
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(dynamic_cast<const CurrentPackReward*>(reward->Reward()), nullptr);
    EXPECT_NE(dynamic_cast<const TournamentTier*>(bronze.tiers[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ChallengeLevelTier*>(bronze.tiers[2].get()), nullptr);
    for (int i = 0; i < 3; ++i) {
        // Gives 100, 300 and 500, the order in which the file lists the tiers.
        EXPECT_EQ(bronze.tiers[i]->trophiesRequired, 100 + 200 * i);
        EXPECT_EQ(bronze.tiers[i]->League(), &bronze);
    }
    EXPECT_EQ(League("Silver").tiers[0]->League(), &League("Silver"));
    // The file has no tiers entry, which loads as an empty list and not as an error.
    EXPECT_TRUE(League("Empty").tiers.empty());
}

TEST_F(LeagueDataTest, DuplicateGuidsAreRenewedWithinALeagueOnly) {
    const TrophyRoadLeagueData& bronze = League("Bronze");
    EXPECT_EQ(bronze.tiers[0]->guid, Shared) << "the first holder keeps its guid";
    const std::regex hex("[0-9a-f]{32}");
    // Starts at the second tier, since the first keeps the shared guid.
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(std::regex_match(bronze.tiers[i]->guid, hex)) << bronze.tiers[i]->guid;
        EXPECT_NE(bronze.tiers[i]->guid, Shared);
    }
    // The two replacements must differ from each other as well, or the league would still hold a
    // duplicate.
    EXPECT_NE(bronze.tiers[1]->guid, bronze.tiers[2]->guid);
    EXPECT_EQ(League("Silver").tiers[0]->guid, Shared) << "another league may share a guid";

    EXPECT_TRUE(
        startLog.Has(std::string("Found tier with duplicate guid Bronze 300 (") + Shared + "). Autoresolving..."));
    EXPECT_TRUE(
        startLog.Has(std::string("Found tier with duplicate guid Bronze 500 (") + Shared + "). Autoresolving..."));
    // Two messages, one for each renewed Bronze tier; a third would mean that Silver was compared
    // with Bronze or that a league was repaired twice.
    EXPECT_EQ(std::ranges::count_if(startLog.lines,
                                    [](const std::string& line) { return line.find("duplicate guid") != line.npos; }),
              2);
}

TEST_F(LeagueDataTest, ARenewedGuidIsTheSameAtEveryLaunch) {
    // A replacement that changed from run to run would key the tier anew in the save, and pay its reward again.
    TrophyRoadLeagueData& bronze = League("Bronze");
    // Copies, not references, because the loop below overwrites the guids.
    const std::string second = bronze.tiers[1]->guid, third = bronze.tiers[2]->guid;
    // Puts the collision back as it was in the file, so that Init() has to work out both
    // replacements again, as a new launch would.
    for (auto& tier : bronze.tiers) tier->guid = Shared;
    bronze.Init();
    EXPECT_EQ(bronze.tiers[1]->guid, second);
    EXPECT_EQ(bronze.tiers[2]->guid, third);
}

TEST(LeagueTierTest, ATierUnlocksAtItsTrophiesAndAFreshGuidIsHex) {
    GiveRewardTier tier;
    tier.trophiesRequired = 300;
    // The limit itself is enough: 299 trophies do not reach a tier at 300, and 300 do.
    EXPECT_FALSE(tier.CanUnlock(299));
    EXPECT_TRUE(tier.CanUnlock(300));
    tier.AutoGenerateGuid();
    const std::string first = tier.guid;
    // A second call on the same tier gives another guid, unlike the renewal of duplicates, which
    // has to repeat its result.
    tier.AutoGenerateGuid();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_NE(tier.guid, first);
}

}  // namespace

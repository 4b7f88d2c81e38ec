/*
 * Checks how experience, level and gem rewards follow the pack position, against a small four-row
 * table written to the resource path before each test. Two routes are used. Questions about
 * position go straight to the table after PlaceAt and ReachLevel have set the player's state.
 * Level-ups go through PlayerLevelManager, whose static links and events carry the popup and the
 * notifications. Because those statics outlive a test, they are cleared on both sides of each one.
 */
#include <gtest/gtest.h>

#include "collection/economy/economy_fixture.h"
#include "collection/level/player_level_manager.h"
#include "collection/level/player_level_progression_data.h"

namespace {

/// Four levels completed at M1 pack 4, M1 pack 9, M2 pack 5 and D1 pack 10, needing 100, 200, 300 and 400
/// experience and paying 10, 20, 30 and 40 gems.
class PlayerLevelTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Write(PlayerLevelProgressionData::ResourcePath, R"({"type": "PlayerLevelProgressionData", "levels": [
            {"packId": {"packPool": "ScriptableData/PackPools/M1", "packIndex": 4}, "experienceToLevelUp": 100,
             "rewardedGems": 10},
            {"packId": {"packPool": "ScriptableData/PackPools/M1", "packIndex": 9}, "experienceToLevelUp": 200,
             "rewardedGems": 20},
            {"packId": {"packPool": "ScriptableData/PackPools/M2", "packIndex": 5}, "experienceToLevelUp": 300,
             "rewardedGems": 30},
            {"packId": {"packPool": "ScriptableData/PackPools/D1", "packIndex": 10}, "experienceToLevelUp": 400,
             "rewardedGems": 40}]})");
        PlayerLevelManager::links = {};
    }

    void TearDown() override {
        // The popup link may hold a lambda that refers to locals of the finished test body, so it
        // is dropped here.
        PlayerLevelManager::links = {};
        EconomyTest::TearDown();
    }

    static const PlayerLevelProgressionData& Table() { return *PlayerLevelProgressionData::Instance(); }

    /// Raises the player to `level` with no experience inside it.
    static void ReachLevel(int level) {
        while (Player().Level() < level) Player().AddExperience(Table().GetExperienceToLevelUp(Player().Level()));
    }
};

TEST_F(PlayerLevelTest, PackExperienceKeepsTheLevelInStepWithThePosition) {
    ReachLevel(1);
    struct Case {
        const char* pool;
        int pack;
        int experience;
    };
    // Level 1 runs from M1 pack 4 to M1 pack 9: five packs share its 200 points.
    for (const Case& c : {Case{"M1", 6, 80}, Case{"M1", 9, 200}, Case{"M1", 15, 200}, Case{"M1", 4, 0},
                          // Before the level's start nothing has been done in it.
                          Case{"M1", 2, 0}}) {
        PlaceAt(c.pool, c.pack);
        EXPECT_EQ(Table().GetExperienceObtained(*Pack(c.pool)), c.experience) << c.pool << " " << c.pack;
    }
    PlaceAt("M1", 6);
    Player().AddExperience(50);
    // The result is what is still owed, not the total for the position: 80 for pack 6 minus the 50
    // already held leaves 30. A pack from a pool the player is not in yields 0.
    EXPECT_EQ(Table().GetExperienceObtained(*Pack("M1")), 30);
    EXPECT_EQ(Table().GetExperienceObtained(*Pack("M2")), 0);
}

TEST_F(PlayerLevelTest, LevelZeroCountsFromTheVeryFirstPackAndTheLastLevelGainsNothing) {
    PlaceAt("M1", 2);
    // Level 0 has no earlier row to start from, so it counts from pack 0: 100 points over four
    // packs is 25 each, and pack 2 gives 50.
    EXPECT_EQ(Table().GetExperienceObtained(*Pack("M1")), 50);
    ReachLevel(3);
    PlaceAt("D1", 5);
    EXPECT_EQ(Table().GetExperienceObtained(*Pack("D1")), 0);
}

TEST_F(PlayerLevelTest, ALevelUpPaysTheCompletedLevelsGemsAndOpensThePopup) {
    std::vector<std::pair<int, bool>> modified;
    // The address of the local vector serves as the subscription key. RemoveAll must run with the
    // same key before the vector goes out of scope, or the static event would keep a dangling
    // reference.
    PlayerLevelManager::OnExperienceModified.Add(&modified,
                                                 [&](int amount, bool up) { modified.emplace_back(amount, up); });
    int shownLevel = -1, shownGems = -1;
    PlayerLevelManager::links.showLevelUp = [&](const Currency* currency, int gems, int level, auto action) {
        EXPECT_EQ(currency, CurrencyManager::GetCurrency<Gem>());
        shownGems = gems;
        shownLevel = level;
        action(true);
    };
    int actions = 0;
    // 60 is short of the 100 that level 0 needs, so the call returns false and neither the popup
    // nor the action runs.
    EXPECT_FALSE(PlayerLevelManager::AddExperience(60, [&](bool) { ++actions; }));
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(shownLevel, -1);

    // 60 + 290 covers levels 0 and 1; only one is taken now, the rest waits.
    EXPECT_TRUE(PlayerLevelManager::AddExperience(290, [&](bool watched) { actions += watched ? 1 : 0; }));
    EXPECT_EQ(Player().Level(), 1);
    // 60 + 290 = 350, less the 100 for level 0, leaves 250. That already exceeds level 1's price
    // of 200, yet it stays as experience until the next call.
    EXPECT_EQ(Player().Experience(), 250);
    EXPECT_EQ(shownLevel, 1);
    EXPECT_EQ(shownGems, 10);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Player().GetCurrency<Gem>(), 10);

    // Adding nothing is enough to take the waiting level: 250 - 200 leaves 50, and the 20 gems of
    // level 1 bring the balance to 30.
    EXPECT_TRUE(PlayerLevelManager::AddExperience(0));
    EXPECT_EQ(Player().Level(), 2);
    EXPECT_EQ(Player().Experience(), 50);
    EXPECT_EQ(Player().GetCurrency<Gem>(), 30);
    PlayerLevelManager::OnExperienceModified.RemoveAll(&modified);
    EXPECT_EQ(modified, (std::vector<std::pair<int, bool>>{{60, false}, {290, true}, {0, true}}));
    EXPECT_EQ(levelUpEvents, (std::vector<int32_t>{1, 2}));
}

TEST_F(PlayerLevelTest, MigrationPlacesThePlayerByThePositionReached) {
    struct Case {
        const char* pool;
        int pack;
        std::pair<int, int> levelAndExperience;
    };
    // M2 pack 7 lies past the ends of rows 0 to 2, hence level 3. M1 pack 4 is exactly the end of
    // level 0 and counts as completed. Experience is 50 for M1 pack 2, at 25 a pack, but 0 for M1
    // pack 6, although that pack is partway through level 1.
    for (const Case& c :
         {Case{"M2", 7, {3, 0}}, Case{"M1", 2, {0, 50}}, Case{"M1", 6, {1, 0}}, Case{"M1", 4, {1, 0}}}) {
        PlaceAt(c.pool, c.pack);
        EXPECT_EQ(Table().GetDesiredCurrentLevelAndExperience(), c.levelAndExperience) << c.pool << " " << c.pack;
    }
}

TEST_F(PlayerLevelTest, RowLookupsClampTheLevel) {
    EXPECT_EQ(Table().MaxLevel(), 3);
    // Four rows make 3 the highest level. Level 9 reads the last row and level -2 the first, so
    // out-of-range levels still get a valid row.
    EXPECT_EQ(Table().GetExperienceToLevelUp(9), 400);
    EXPECT_EQ(Table().GetLevelUpReward(-2).second, 10);
}

}  // namespace

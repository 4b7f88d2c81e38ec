/*
 * Tests the design settings twice over: as shipped, loaded from the baked assets, and as small
 * hand-made sets written to a temporary folder. GameDesign loads its root asset on first use,
 * indexes the listed games by their state and then answers from that index, so it must be reset
 * whenever the asset folder changes. Other tests fill settings objects directly and check how
 * levels, battle types and chances are picked from their tables. All of them share static state
 * that the fixture clears afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/game.h"
#include "core/design/game_design.h"
#include "core/states/game_state_manager.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

// An ordinary type that no settings belong to: the typed lookup answers null for it, whereas the
// lookup by name throws for a name it does not accept.
struct NotAMiniGameState {};

class GameDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();  // the shipped design settings name authored types of every floor
        ::UseAssets(BakedAssetsPath());
    }
    void TearDown() override {
        Resources::Clear();
        GameDesign::Reset();
        // One test installs a lambda that captures a local variable by reference, so the static
        // hook must not outlive that test.
        GameSettings::RandomIndex = {};
    }

    /// Design settings of this test's own, in a folder of their own.
    void UseAssets(const std::map<std::string, std::string>& files) {
        for (const auto& [path, text] : files) folder.WriteAsset(path, text);
        // Forgets the settings loaded so far, so the next access reads the new folder. A test that
        // calls this twice depends on it.
        GameDesign::Reset();
        ::UseAssets(folder.Path());
    }

    TempFolder folder;
};

TEST_F(GameDesignTest, TheShippedSettingsIndexEveryListedMiniGameAndShipEverySwitchOff) {
    ASSERT_NE(GameDesign::Instance(), nullptr);
    // Only games that are built are listed; each is indexed under its own state.
    ASSERT_FALSE(GameDesign::GameSettingsList().empty());
    for (const GameSettings* listed : GameDesign::GameSettingsList()) {
        ASSERT_TRUE(listed->MiniGameType());
        EXPECT_EQ(GameDesign::GetSettings(*listed->MiniGameType()), listed);
    }
    ASSERT_NE(GameDesign::Memory(), nullptr);
    EXPECT_FALSE(GameDesign::Memory()->levelsSettings.empty());
    EXPECT_EQ(GameDesign::Monetization()->challengeLevelDelay, 3);
    EXPECT_FLOAT_EQ(GameDesign::ThreeCard()->secondRevealProbability, 0.6f);

    DebugSettings allOff;
    // Comparing the written forms checks every written switch at once, so a new one is covered
    // without touching this test.
    EXPECT_EQ(Json::Write(GameDesign::Debug()), Json::Write(allOff));
}

TEST_F(GameDesignTest, OnlyMiniGameStatesHaveSettings) {
    EXPECT_EQ(GameDesign::GetSettings<NotAMiniGameState>(), nullptr);
    EXPECT_THROW(GameDesign::GetSettings("ShopState"), std::invalid_argument);
    // Names are matched exactly, including case.
    EXPECT_THROW(GameDesign::GetSettings("sortgamestate"), std::invalid_argument);
    EXPECT_EQ(GameDesign::GetSettings("SortGameState"), GameDesign::Sort());
}

TEST_F(GameDesignTest, LevelsPastTheEndRepeatTheLastRow) {
    SortSettings sort;
    // Each row carries its own number, so the stack count tells which row was returned. Index 7 is
    // past the three rows and gives the last one, 3. A negative index or an empty table has no row
    // to fall back on and throws.
    sort.levelsSettings = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    const struct {
        int index;
        int32_t stacks;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {7, 3}};
    for (const auto& c : cases) EXPECT_EQ(sort.GetLevelSettings(c.index).numberOfStacks, c.stacks) << c.index;
    EXPECT_THROW(sort.GetLevelSettings(-1), std::out_of_range);
    EXPECT_THROW(SortSettings().GetLevelSettings(0), std::out_of_range);
}

TEST_F(GameDesignTest, ChallengeLevelsAreDrawnFromTheirPool) {
    MemorySettings memory;
    // An empty pool gives a default level with zero couples and does not need the random hook.
    // Once the pool has rows, drawing without a hook is a logic error.
    EXPECT_EQ(memory.GetChallengeLevelSettings().numberOfCouples, 0);
    memory.challengeLevelsSettings = {{4}, {6}, {8}};
    EXPECT_THROW(memory.GetChallengeLevelSettings(), std::logic_error);
    int asked = 0;
    GameSettings::RandomIndex = [&](int count) {
        asked = count;
        // The hook is given the pool size, 3, and returns an index; index 2 picks the third row,
        // with 8 couples.
        return 2;
    };
    EXPECT_EQ(memory.GetChallengeLevelSettings().numberOfCouples, 8);
    EXPECT_EQ(asked, 3);
}

TEST_F(GameDesignTest, BattlesUseAtLeastThreeTypes) {
    // Owns the assets, while the battle settings hold plain pointers to them, so this list must
    // live as long as those pointers are used.
    std::vector<std::unique_ptr<Asset>> types;
    BattleSettings battle;
    for (int i = 0; i < 5; ++i)
        battle.desiredTypesProgression.push_back(types.emplace_back(new MonetizationSettings).get());
    // Requests below three are raised to three. Asking for 5 returns the whole list, and 6 is more
    // than it holds, so it throws.
    for (int asked : {1, 2, 3}) EXPECT_EQ(battle.GetBattleTypes(asked).size(), 3u) << asked;
    const auto five = battle.GetBattleTypes(5);
    EXPECT_EQ(five, battle.desiredTypesProgression);
    EXPECT_THROW(battle.GetBattleTypes(6), std::out_of_range);

    // Each type beats the next one round the ring, but the last beats nothing.
    const auto& list = battle.desiredTypesProgression;
    // Works on a reference to the list, so it follows the later resize. With five types, type 0
    // beats type 1 and so on, while type 4 has no next entry and fails the check.
    auto ring = [&](const Asset& type, const Asset& other) {
        const size_t at = std::ranges::find(list, &type) - list.begin();
        return at + 1 < list.size() && list[at + 1] == &other;
    };
    auto name = [&](const Asset& type) {
        return "type " + std::to_string(std::ranges::find(list, &type) - list.begin());
    };
    LogCapture log;
    EXPECT_FALSE(battle.ValidateTypesProgression(ring, name));
    EXPECT_TRUE(log.Has("There is no type that type 4 wins against!"));
    // With three types left, type 2 beats nothing either, yet the list passes: validation does not
    // hold a list of just three to that rule.
    battle.desiredTypesProgression.resize(3);
    EXPECT_TRUE(battle.ValidateTypesProgression(ring, name));
}

TEST_F(GameDesignTest, TheThreeCardChancesFollowTheWins) {
    ThreeCardGameSettings settings;
    // Rows are counted from the first win: 1 win uses row 0 and 2 wins use row 1, with 0 wins
    // treated like 1. From 3 wins on the table has run out and the chance is 0.3, which comes from
    // the settings' defaults.
    settings.firstMatchesProbabilities = {{0.9f, 1.f}, {0.7f, 0.8f}};
    const struct {
        int wins;
        float first;
    } cases[] = {{0, 0.9f}, {1, 0.9f}, {2, 0.7f}, {3, 0.3f}, {10, 0.3f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(settings.ForWins(c.wins).firstRevealProbability, c.first) << c.wins;
}

TEST_F(GameDesignTest, ABadEntryEndsTheIndexingThere) {
    const std::string sort = R"({"type": "SortSettings", "gameType": {"fullName": "SortGameState"}})";
    const std::string memory = R"({"type": "MemorySettings", "gameType": {"fullName": "MemoryGameState"}})";
    const std::string sortedAsMemory = R"({"type": "MemorySettings", "gameType": {"fullName": "SortGameState"}})";
    UseAssets({{"ScriptableData/GameDesign",
                R"({"type": "GameDesign", "gameSettingsList": ["A/Sort", "A/SortAgain", "A/Memory"]})"},
               {"A/Sort", sort},
               {"A/SortAgain", sort},
               {"A/Memory", memory}});
    LogCapture log;
    EXPECT_NE(GameDesign::Sort(), nullptr);
    // Indexing stops at the repeated sort entry, so the memory settings listed after it are not
    // reached, although they are valid. What was indexed before the error stays usable.
    EXPECT_EQ(GameDesign::Memory(), nullptr);
    EXPECT_TRUE(log.Has("A/SortAgain: SortGameState already has settings"));
    // Several lookups have been made by now, yet there is one error, so the failed indexing is not
    // repeated on each access.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(GameDesign::Debug().skipTutorial);

    // Memory settings filed under the sort state are indexed without complaint; the mismatch comes
    // to light when Sort asks for its own type and throws.
    UseAssets({{"ScriptableData/GameDesign", R"({"type": "GameDesign", "gameSettingsList": ["A/Odd"]})"},
               {"A/Odd", sortedAsMemory}});
    EXPECT_THROW(GameDesign::Sort(), DataError);
}

TEST_F(GameDesignTest, MissingSettingsAreAnErrorNotACrash) {
    UseAssets({});
    LogCapture log;
    EXPECT_EQ(GameDesign::Instance(), nullptr);
    EXPECT_EQ(GameDesign::Sort(), nullptr);
    // With no root asset, Debug still returns settings, with this switch off, so callers need no
    // null check.
    EXPECT_FALSE(GameDesign::Debug().noAds);
    EXPECT_TRUE(log.Has("There are no design settings at ScriptableData/GameDesign"));
    // Three accesses leave a single error, so the failed load is remembered and not tried and
    // logged again.
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace

/*
 * Tests how a level's prize is paid out in steps and how mini-games are unlocked as packs are
 * opened. Each test writes any design, pack or save files it needs on top of those of the shared
 * fixture, then opens the loop, which reads them. Results are taken from the player's money and
 * from the mini-games section of the save. A changed design has to be followed by
 * GameDesign::Reset before the loop opens.
 */
#include <gmock/gmock.h>

#include "collection/save/collection_rules.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "minigames/framework/end_game_ui.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/minigame_fixture.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"

namespace {

using ::testing::ElementsAreArray;

class ProgressionManagerTest : public MiniGameTest {};

TEST_F(ProgressionManagerTest, EveryStepPaysWhatIsLeftOverTheStepsLeftSoTheStepsAddUpToThePrize) {
    OpenLoop();
    struct Case {
        int steps;
        std::vector<int> paid;
    };
    // Each step pays the money left divided by the steps left, rounded down. For 25 over 3 steps
    // that is 25 / 3 = 8, 17 / 2 = 8 and 9 / 1 = 9, so the last step takes up the rounding.
    const Case cases[] = {{3, {8, 8, 9}}, {12, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}}, {1, {25}}};
    for (const Case& c : cases) {
        ProgressionManager::InitRewardSequence(c.steps);
        std::vector<int> paid;
        for (int i = 0; i < c.steps; ++i) {
            // Payments are measured as differences, so the money carried over from earlier cases
            // doesn't matter.
            const int before = Money();
            ProgressionManager::GiveNextReward({0, 0, 0});
            paid.push_back(Money() - before);
        }
        EXPECT_THAT(paid, ElementsAreArray(c.paid)) << c.steps << " steps";
        EXPECT_EQ(ProgressionManager::GetNextReward(), 0);
        // A spent sequence may still be asked for its next reward, which is 0, but paying one more
        // step throws.
        EXPECT_THROW(ProgressionManager::GiveNextReward({0, 0, 0}), std::out_of_range);
    }
}

TEST_F(ProgressionManagerTest, TheRestPaysWhatTheStepsHaveNotAndLeavesNoStep) {
    OpenLoop();
    ProgressionManager::InitRewardSequence(3);
    const int before = Money();
    ProgressionManager::GiveNextReward({0, 0, 0});
    ProgressionManager::GiveRemainingReward();
    // The first step paid 8 and the rest pays the other 17.
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(ProgressionManager::GetNextReward(), 0);
    EXPECT_THROW(ProgressionManager::GiveNextReward({0, 0, 0}), std::out_of_range);
}

TEST_F(ProgressionManagerTest, EveryGameTheSaveLacksUnlocksOnTheNextShopEntryEvenTwoAtOnePosition) {
    // A second game authored at memory's position.
    Write("ScriptableData/GameDesign", R"({"type": "GameDesign",
        "gameSettingsList": ["ScriptableData/Design/Memory", "ScriptableData/Design/Sort"]})");
    Write("ScriptableData/Design/Sort", R"({"type": "SortSettings", "gameType": {"fullName": "SortGameState"},
        "unlockedAt": {"packPool": "ScriptableData/PackPools/A", "packIndex": 0}, "levelsSettings": [{}]})");
    // The fixture has already set up a design with one game; the reset makes the next use read the
    // two-game list just written.
    GameDesign::Reset();
    // The section was made with both reached; a run that ended before the shop was entered lost them.
    OpenLoop([](SaveLoadManager& store) { store.minigamesSave.gamesProgress.clear(); });
    ASSERT_EQ(ProgressionManager::Instance()->MiniGamesToUnlock().size(), 2u);
    // Entering the shop is what unlocks; one entry has to handle both games, after which none is
    // left to unlock.
    GameStateManager::SetState<ShopState>(true);
    RunFrames(1);
    const MinigamesSave& save = SaveLoadManager::Instance().minigamesSave;
    EXPECT_TRUE(save.IsUnlocked("MemoryGameState"));
    EXPECT_TRUE(save.IsUnlocked("SortGameState"));
    std::string next;
    EXPECT_FALSE(ProgressionManager::Instance()->CanUnlockNewGame(next));
}

TEST_F(ProgressionManagerTest, ASectionWithNoGameUnlocksTheGamesAlreadyReachedAgain) {
    Files::CreateFolders(data.Path() / "saveData");
    // The save is in place before the loop opens and loads it. Its only entry is a game that the
    // design doesn't list, and its current index is -1. Loading drops that entry, unlocks memory
    // at index 0 and keeps the level total of 4.
    Files::Write(data.Path() / "saveData" / "MinigamesData.dat",
                 Cryptor::Encrypt(R"({"version":0,"currentGameIdx":-1,"levelTotal":4,"challengeLevelCounter":0,
                    "gamesProgress":[{"minigameTypeName":"PinballGameState","level":1,"challengeLevelDone":false}]})",
                                  "test-password15"));
    OpenLoop();
    const MinigamesSave& save = SaveLoadManager::Instance().minigamesSave;
    ASSERT_EQ(save.gamesProgress.size(), 1u);
    EXPECT_EQ(save.CurrentGameType(), "MemoryGameState");
    EXPECT_EQ(save.currentGameIdx, 0);
    EXPECT_EQ(save.LevelTotal(), 4);
}

TEST_F(ProgressionManagerTest, TheCheatOpensPacksAtOnceQueuesTheBoxTheyUnlockSleevesAndUnlocksAReachedGame) {
    Write("ScriptableData/GameDesign", R"({"type": "GameDesign",
        "gameSettingsList": ["ScriptableData/Design/Memory", "ScriptableData/Design/Sort"]})");
    // Pack index 4 is beyond what has been opened at the start, so this game stays locked until
    // the cheat's five packs are counted.
    Write("ScriptableData/Design/Sort", R"({"type": "SortSettings", "gameType": {"fullName": "SortGameState"},
        "unlockedAt": {"packPool": "ScriptableData/PackPools/A", "packIndex": 4}, "levelsSettings": [{}]})");
    GameDesign::Reset();
    Write("ScriptableData/Packs/A", R"({"type": "CardPackData", "guid": "pack-A", "price": 50,
        "packPool": "ScriptableData/PackPools/A", "cardsAmount": 1, "variant": {"type": "ProgressionPackVariant"}})");
    Write("ScriptableData/CardPools/Commons", R"({"type": "CardPool", "cards": ["ScriptableData/Cards/Card0"]})");
    Write("ScriptableData/PackPools/A", R"({"type": "PackPool", "progressionPack": "ScriptableData/Packs/A",
        "promoBox": "ScriptableData/PromoBoxes/BoxA", "cardPoolsByType": {"_list": [
        {"key": 2, "value": ["ScriptableData/CardPools/Commons"]}, {"key": 3, "value": ["ScriptableData/CardPools/Commons"]}]}})");
    // The box unlocks once three packs of the pool are counted, and is queued only then.
    CollectionHooks::unlocksPromoBox = [](const std::vector<PromoBoxData*>&, PromoBoxData*& box) {
        // Only a count of exactly 3 gives the box. One box in the queue after five packs therefore
        // shows that the hook is asked after each pack, not once at the end, when the count is 5.
        box = CollectionRules::Current().HitTimelineCounter() == 3 ? Box("BoxA") : nullptr;
        return box != nullptr;
    };
    OpenLoop();
    // Starting away from the shop gives the last check its meaning: the cheat itself has to bring
    // the state back there.
    GameStateManager::SetState<AwayState>(true);
    RunFrames(1);
    // Taken once and read again after the cheat, so it looks at the live save and not at a
    // snapshot.
    CollectionRules rules = CollectionRules::Current();
    ASSERT_TRUE(rules.HasNewCards());
    ASSERT_FALSE(SaveLoadManager::Instance().minigamesSave.IsUnlocked("SortGameState"));

    ProgressionManager::Instance()->DebugGetNextPackCards(5);
    RunFrames(1);

    EXPECT_EQ(rules.HitTimelineCounter(), 5);
    ASSERT_EQ(rules.Save().promoBoxesQueue.size(), 1u);
    EXPECT_EQ(rules.Save().promoBoxesQueue.front().g, "box-A");
    EXPECT_FALSE(rules.HasNewCards());
    EXPECT_TRUE(SaveLoadManager::Instance().minigamesSave.IsUnlocked("SortGameState"));
    EXPECT_EQ(GameStateManager::State(), shop);
}

}  // namespace

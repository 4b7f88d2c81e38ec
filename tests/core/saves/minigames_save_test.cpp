/*
 * Checks the saved rotation of minigames: where an unlocked game is inserted, how completing a
 * level moves on to the next game, when a challenge level is due, and what loading does to a
 * damaged list. Each test wakes the store, keeps a pointer to its minigames section in `save` and
 * drives that section directly. Files that the load should see have to be written before the wake.
 */
#include <gmock/gmock.h>

#include "core/saves/save_load_manager.h"
#include "liveops/feature_world.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"

namespace {

using ::testing::ElementsAre;

class MinigamesSaveTest : public FeatureWorldTest {
protected:
    // Gives the type names in stored order, which is also the order in which the games are played.
    // It reads through `save`, so that has to be set first.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& game : save->gamesProgress) names.push_back(game.minigameTypeName);
        return names;
    }
    // Puts an encrypted save in place as if an earlier run had left it. It has an effect only
    // before `Wake()`, where the sections are loaded.
    void WriteSave(const std::string& json) const {
        Files::CreateFolders(data.Path() / "saveData");
        Files::Write(data.Path() / "saveData" / "MinigamesData.dat", Cryptor::Encrypt(json, "test-password15"));
    }

    // Null until a test assigns it from `Wake()`; it points at the section inside that store.
    MinigamesSave* save = nullptr;
};

TEST_F(MinigamesSaveTest, AGameUnlockedLaterIsPlayedNextAndTheRotationWraps) {
    save = &Wake().minigamesSave;
    for (const char* game : {"SortGameState", "MemoryGameState", "JigsawGameState"}) save->UnlockGame(game);
    // A game is inserted at the current index, which is still 0 here, so each unlock goes in front
    // of the one before and the list ends up reversed.
    EXPECT_THAT(Order(), ElementsAre("JigsawGameState", "MemoryGameState", "SortGameState"));
    save->SetCurrentGameIndex(2);
    save->UnlockGame("CardJamGameState");
    // This game is already in the list, so unlocking it again adds no second entry and doesn't
    // move it.
    save->UnlockGame("MemoryGameState");
    EXPECT_THAT(Order(), ElementsAre("JigsawGameState", "MemoryGameState", "CardJamGameState", "SortGameState"));
    EXPECT_EQ(save->CurrentGameType(), "CardJamGameState");
    // Each completed level raises the current game's level and moves the index on: from 2 (card
    // jam) to 3 (sort), then round to 0 (jigsaw).
    save->CompleteLevel();
    save->CompleteLevel();
    EXPECT_EQ(save->CurrentGameType(), "JigsawGameState") << "after the last entry comes the first";
    EXPECT_EQ(save->GetGameLevel("CardJamGameState"), 1);
    EXPECT_EQ(save->GetGameLevel("SortGameState"), 1);
    EXPECT_EQ(save->LevelTotal(), 2);
    EXPECT_EQ(std::ranges::count(Tracked(), "level_completed", &TrackedEvent::name), 2);
}

TEST_F(MinigamesSaveTest, ANameThatIsNoGameIsAnErrorAndAnsweredAsNoEntry) {
    save = &Wake().minigamesSave;
    save->UnlockGame("SortGameState");
    EXPECT_EQ(save->GetGameIndex("ShopState"), -1);
    EXPECT_EQ(save->GetGameLevel("ShopState"), -1);
    EXPECT_FALSE(save->IsUnlocked("ShopState"));
    EXPECT_TRUE(log.Has("Type ShopState is not a valid GameState!"));
    // This one is a real game that was never unlocked. It gets the same -1 as a name that is no
    // game at all, so the index alone doesn't tell the two apart.
    EXPECT_EQ(save->GetGameIndex("MahjongGameState"), -1);
    EXPECT_EQ(save->GetGameIndex("SortGameState"), 0);
}

TEST_F(MinigamesSaveTest, AChallengeLevelWaitsForThreeLevelsAndRestartsTheCount) {
    save = &Wake().minigamesSave;
    save->UnlockGame("SortGameState");
    for (int level = 0; level < 3; ++level) {
        // With 0, 1 and 2 levels completed the challenge isn't due yet; it becomes due after the
        // third.
        EXPECT_FALSE(save->IsCurrentGameChallengeLevelUndoneAndNotTutorial()) << level;
        save->CompleteLevel();
    }
    EXPECT_TRUE(save->IsCurrentGameChallengeLevelUndoneAndNotTutorial());
    save->SetCurrentGameChallengeLevelDone();
    // The count restarts at -1 and not at 0, because completing the challenge level itself adds
    // one. The next challenge therefore waits for three further levels.
    EXPECT_EQ(save->ChallengeLevelCounter(), -1);
    save->CompleteLevel();
    EXPECT_EQ(save->ChallengeLevelCounter(), 0);
    EXPECT_TRUE(save->HasDoneAllChallengeLevels());
    save->ResetChallengeLevels();
    EXPECT_FALSE(save->HasDoneAllChallengeLevels());
}

TEST_F(MinigamesSaveTest, ALoadedListLosesGamesThatNoLongerExistAndKeepsItsIndexInside) {
    // The saved index 5 lies outside even the three saved entries. Once the pinball entry is
    // dropped two remain, so the index is pulled back to the last of them, 1.
    WriteSave(R"({"version":0,"currentGameIdx":5,"levelTotal":9,"challengeLevelCounter":2,"gamesProgress":[
        {"minigameTypeName":"SortGameState","level":4,"challengeLevelDone":false},
        {"minigameTypeName":"PinballGameState","level":1,"challengeLevelDone":false},
        {"minigameTypeName":"MemoryGameState","level":2,"challengeLevelDone":true}]})");
    save = &Wake().minigamesSave;
    EXPECT_THAT(Order(), ElementsAre("SortGameState", "MemoryGameState"));
    EXPECT_EQ(save->currentGameIdx, 1);
    EXPECT_EQ(save->GetGameLevel("SortGameState"), 4);
    EXPECT_EQ(save->LevelTotal(), 9);
}

TEST_F(MinigamesSaveTest, AForcedGameIsPlayedEveryTimeWhileItsLevelsStillCount) {
    // The design asset refers to the debug settings by path, so both files are needed for the
    // forced game to take effect.
    Write("ScriptableData/GameDesign", R"({"type": "GameDesign", "debugSettings": "ScriptableData/Design/Debug"})");
    Write("ScriptableData/Design/Debug", R"({"type": "DebugSettings", "forceGameToPlay": true,
        "gameToPlay": {"fullName": "MahjongGameState"}})");
    save = &Wake().minigamesSave;
    save->UnlockGame("SortGameState");
    save->UnlockGame("MemoryGameState");
    save->ForceGame("MahjongGameState");
    EXPECT_EQ(save->CurrentGameType(), "MahjongGameState");
    save->CompleteLevel();
    save->CompleteLevel();
    EXPECT_EQ(save->CurrentGameType(), "MahjongGameState");
    // Both levels count for the forced game; the rotation would have given one to each of two
    // games.
    EXPECT_EQ(save->GetGameLevel("MahjongGameState"), 2);
    EXPECT_EQ(save->LevelTotal(), 2);
}

TEST_F(MinigamesSaveTest, SettingTheIndexAloneLeavesTheSectionClean) {
    save = &Wake().minigamesSave;
    save->UnlockGame("SortGameState");
    save->UnlockGame("MemoryGameState");
    // Unlocking marks the section, so a frame has to save it first. Otherwise the check below
    // couldn't tell what setting the index did.
    RunFrames(1);
    save->SetCurrentGameIndex(1);
    EXPECT_FALSE(save->Dirty());
}

}  // namespace

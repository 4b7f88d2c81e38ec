/*
 * Covers the tournament progress kept in the save: unlocking, counting wins, completing a cup and
 * coming back after a restart. Progress is a single number per tournament, the index of the next
 * match: -1 while locked, 0 once unlocked, and the number of matches when the cup is complete.
 * Changes stay in memory until a frame runs and writes the encrypted file.
 */
#include <gmock/gmock.h>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/rewards/reward.h"
#include "core/saves/save_load_manager.h"
#include "liveops/feature_world.h"
#include "modes/tournaments/tournament_data.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"

namespace {

using Tournaments::TournamentData;

// Gives the tests the Spring Cup, the number of unlock events sent for it, and the save file as
// readable JSON.
class TournamentSaveTest : public FeatureWorldTest {
protected:
    static const TournamentData& Cup() {
        // Loading again returns the same object, which the pointer comparison after the restart
        // relies on.
        return *Resources::Load<TournamentData>("ScriptableData/Tournaments/Spring Cup");
    }
    int Checkpoints() const {
        return static_cast<int>(std::ranges::count(Tracked(), "tournament_unlocked_spring", &TrackedEvent::name));
    }
    std::string SavedJson() const {
        // Reads the file on disk, not the save in memory, so a frame has to run first for recent
        // changes to show.
        return Cryptor::Decrypt(Files::Read(data.Path() / "saveData" / "TournamentsSave.dat"), "test-password15");
    }
};

TEST_F(TournamentSaveTest, ATournamentLoadsItsMatchesInOrder) {
    Wake();
    const TournamentData& cup = Cup();
    EXPECT_EQ(cup.analyticsId, "spring");
    EXPECT_EQ(cup.trophyRoadGlowColor, glm::vec4(1, 0.5f, 0, 1));
    ASSERT_EQ(cup.MatchesAmount(), 2);
    EXPECT_EQ(cup.matches[0].opponentName, "Mira");
    EXPECT_EQ(cup.matches[1].opponentDesiredPower, 90);
    EXPECT_EQ(cup.MatchReward(1)->Amount(), 40);
    // A cup of two matches has rewards 0 and 1; asking for the next one throws instead of
    // returning null.
    EXPECT_THROW(cup.MatchReward(2), std::out_of_range);
}

TEST_F(TournamentSaveTest, UnlockingAgainKeepsTheWinsAndStillSendsTheCheckpoint) {
    TournamentSave& save = Wake().tournamentsSave;
    EXPECT_EQ(save.GetMatchIndex(Cup()), -1);
    save.CompleteMatch(Cup());
    EXPECT_FALSE(save.HasUnlocked(Cup())) << "a match of a locked tournament counts nothing";
    save.UnlockTournament(Cup());
    EXPECT_EQ(save.GetMatchIndex(Cup()), 0);
    save.CompleteMatch(Cup());
    // The win survives, so the index stays at 1 and does not go back to 0, yet a second checkpoint
    // is sent.
    save.UnlockTournament(Cup());
    EXPECT_EQ(save.GetMatchIndex(Cup()), 1);
    EXPECT_EQ(Checkpoints(), 2);
}

TEST_F(TournamentSaveTest, WinningPastTheLastMatchIsAnErrorAndChangesNothing) {
    TournamentSave& save = Wake().tournamentsSave;
    save.UnlockTournament(Cup());
    save.CompleteMatch(Cup());
    EXPECT_FALSE(save.HasCompleted(Cup()));
    save.CompleteMatch(Cup());
    EXPECT_TRUE(save.HasCompleted(Cup()));
    // A third win in a cup of two is logged and leaves the index at 2, so the cup still reads as
    // complete.
    save.CompleteMatch(Cup());
    EXPECT_EQ(save.GetMatchIndex(Cup()), 2);
    EXPECT_TRUE(log.Has("Tournament Spring Cup has only 2 matches!"));
}

TEST_F(TournamentSaveTest, ProgressTutorialsAndAbilityHintsComeBackAfterARestart) {
    TournamentSave& save = Wake().tournamentsSave;
    EXPECT_EQ(save.version, 1) << "a new save needs no migration";
    TournamentBattle::TournamentBattleAbility ability;
    ability.guid = "ability-burn";
    save.UnlockTournament(Cup());
    save.CompleteMatch(Cup());
    save.SetTutorialState(TournamentSave::BattleTutorial::Abilities);
    save.SetPrematchTutorialPhase(TournamentSave::PrematchPhase::DeckBuilding);
    save.AbilityTutorialCompleted(ability);
    RunFrames(1);
    // Compares the exact text, so renaming or reordering a saved field fails here. The cup and the
    // ability are stored by guid, with the cup's one win as value 1; the tutorial stage and phase
    // are stored as numbers, so changing the order of those enums would change the meaning of
    // existing saves.
    EXPECT_EQ(SavedJson(), R"({"version":1,"tournamentsProgress":{"_list":[{"key":{"g":"cup-spring"},"value":1}]},)"
                           R"("playerDeck":{"cards":[]},"tutorialState":1,"prematchTutorialPhase":1,)"
                           R"("abilitiesTutorialDone":[{"g":"ability-burn"}]})");

    world.reset();
    TournamentSave& restarted = Wake().tournamentsSave;
    EXPECT_EQ(restarted.GetMatchIndex(Cup()), 1);
    // The saved stage is the one still to be done: with Abilities stored, Basics before it counts
    // as completed and Abilities does not.
    EXPECT_TRUE(restarted.IsTutorialCompleted(TournamentSave::BattleTutorial::Basics));
    EXPECT_FALSE(restarted.IsTutorialCompleted(TournamentSave::BattleTutorial::Abilities));
    EXPECT_EQ(restarted.PrematchTutorialPhase(), TournamentSave::PrematchPhase::DeckBuilding);
    EXPECT_TRUE(restarted.HasDoneAbilityTutorial(ability));
    ASSERT_EQ(restarted.GetUnlockedTournaments().size(), 1u);
    EXPECT_EQ(restarted.GetUnlockedTournaments()[0], &Cup());
}

}  // namespace

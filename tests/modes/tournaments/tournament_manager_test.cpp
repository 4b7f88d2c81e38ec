/*
 * Plays a two-match cup through the tournament manager and checks what a result changes: match
 * index, money, easy battles and the way back home. Results are raised on the battle state's
 * static event, so no battle is fought. A match goes through StartMatch, the reported result and
 * the return to the home state, which Play() does in that order. Saves reach the disk only when a
 * frame runs, and Start() rebuilds the world from the disk, which lets a test act out a kill
 * between two frames.
 */
#include <gmock/gmock.h>

#include "battle/state/tournament_battle_state.h"
#include "battle/tab/battle_selector.h"
#include "collection/currencies/currency.h"
#include "collection/economy/economy.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/tournaments/tournament_manager.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "support/authored_world.h"

namespace {

/// Where a match returns to.
class HomeStand final : public GameState {};

using TournamentBattle::BattleMatchResult;
using Tournaments::TournamentData;
using Tournaments::TournamentManager;

/// A two-match cup paying 60 and then 100 Money, and the manager in a world that can be restarted as after a kill.
class TournamentManagerTest : public AuthoredWorldTest {
protected:
    void SetUp() override {
        AuthoredWorldTest::SetUp();
        for (const char* kind : {"Money", "Gem", "Ticket", "Trophy"})
            Write(std::string("ScriptableData/Currencies/") + kind,
                  std::string(R"({"type": ")") + kind + R"(", "guid": "currency-)" + kind + "\"}");
        Write("ScriptableData/Tournaments/Cup", R"({"type": "TournamentData", "guid": "cup", "analyticsId": "cup",
            "matches": [
            {"reward": {"type": "CurrencyReward", "currency": "ScriptableData/Currencies/Money", "amount": 60}},
            {"reward": {"type": "CurrencyReward", "currency": "ScriptableData/Currencies/Money", "amount": 100}}]})");
        StartEconomy();
        Start();
        // Taken once, after the first start and not in Start(), so that money won before a restart
        // still counts as won afterwards.
        startMoney = SaveLoadManager::Instance().playerSave.GetCurrency<::Money>();
        // Needs startMoney, since Money() subtracts it. The event is static, so this one handler
        // keeps working across the restarts a test makes.
        TournamentManager::OnTournamentCompleted.Add(this,
                                                     [this](const TournamentData&) { moneyWhenCompleted = Money(); });
    }
    void TearDown() override {
        // The handler holds the fixture's address, and the two values reset below are static; all
        // three would otherwise carry over into the next test.
        TournamentManager::OnTournamentCompleted.RemoveAll(this);
        TrophyRoad::TrophyRoadManager::SkipTrophyRoadUnlock = false;
        BattleSelector::ResetBattleType();
        AuthoredWorldTest::TearDown();
    }

    /// A new run of the game on the saves as they are on disk: what the last frames wrote, nothing since.
    void Start() {
        // The old world goes first, so its managers are gone before the save is loaded again and
        // new ones are built.
        world.reset();
        SaveLoadManager& store = Wake();
        // The battle's state without its board: a match hands its decks over and waits for the result reported here.
        world->Build([] {
            Object::Create("State Managers").Add<GameStateManager>();
            Object::Create("Home").Add<HomeStand>();
            Object::Create("Battle").Add<TournamentBattle::TournamentBattleState>();
            Object::Create("Tournaments").Add<TournamentManager>();
        });
        cup = Resources::Load<TournamentData>("ScriptableData/Tournaments/Cup");
        // After a restart the cup is already unlocked on disk. Unlocking it again would keep the
        // wins but send the unlock checkpoint once more.
        if (!store.tournamentsSave.HasUnlocked(*cup)) store.tournamentsSave.UnlockTournament(*cup);
        // Writes the unlock to disk, so a kill simulated later in a test falls back to an unlocked
        // cup with no wins, not to a locked one.
        RunFrames(1);
    }
    TournamentManager& Manager() { return *TournamentManager::Instance(); }
    // Looked up at each call, not kept in a field, because Start() loads the saves anew.
    TournamentSave& Save() { return SaveLoadManager::Instance().tournamentsSave; }
    /// Money won since the first start (a new save begins with some).
    int Money() const { return SaveLoadManager::Instance().playerSave.GetCurrency<::Money>() - startMoney; }
    // Plays the match the save points at, so calling it again after a win plays the next one and
    // after a loss the same one. No frame runs here, so the outcome is still only in memory on
    // return.
    void Play(BattleMatchResult result) {
        Manager().StartMatch(*cup, Save().GetMatchIndex(*cup));
        Report(result);
        GameStateManager::SetState<HomeStand>(true);
    }
    static void Report(BattleMatchResult result) {
        TournamentBattle::TournamentBattleState::OnBattleResult.Raise(result);
    }

    TournamentData* cup = nullptr;
    // Stays at -1 until the cup completes; 0 would be a valid amount.
    int moneyWhenCompleted = -1;
    int startMoney = 0;
};

TEST_F(TournamentManagerTest, WinningEveryMatchPaysEachRewardOnceAndCompletesTheCupBeforeTheLastPay) {
    SaveLoadManager::Instance().trophyRoadSave.SetEasyBattles(2);
    Play(BattleMatchResult::Win);
    EXPECT_EQ(Save().GetMatchIndex(*cup), 1);
    EXPECT_EQ(Money(), 60);
    EXPECT_EQ(SaveLoadManager::Instance().trophyRoadSave.easyBattlesAmount, 1) << "a win uses up one easy battle";
    EXPECT_EQ(moneyWhenCompleted, -1);
    EXPECT_TRUE(TrophyRoad::TrophyRoadManager::SkipTrophyRoadUnlock);
    EXPECT_EQ(BattleSelector::BattleType, BattleSelector::BattleUiType::Events) << "back home onto the events list";

    Play(BattleMatchResult::Win);
    EXPECT_TRUE(Save().HasCompleted(*cup));
    // The event handler saw 60, the first reward alone; the 100 of the second match arrived after
    // it, which makes the 160 below.
    EXPECT_EQ(moneyWhenCompleted, 60) << "the cup completes before its last reward is paid";
    EXPECT_EQ(Money(), 160);

    // The index is now 2, one past the last match.
    Manager().StartMatch(*cup, Save().GetMatchIndex(*cup));
    EXPECT_TRUE(log.Has("Tournament Cup has only 2 matches!")) << "no third match";
}

TEST_F(TournamentManagerTest, ALossOrADrawRecordsNothingAndUsesNoEasyBattle) {
    SaveLoadManager::Instance().trophyRoadSave.SetEasyBattles(2);
    // Both results run on the same save, so a draw is also checked to leave alone what the loss
    // left alone.
    for (BattleMatchResult result : {BattleMatchResult::Lose, BattleMatchResult::Draw}) {
        Play(result);
        EXPECT_EQ(Save().GetMatchIndex(*cup), 0) << BattleMatchResultName(result);
        EXPECT_EQ(Money(), 0);
        EXPECT_EQ(SaveLoadManager::Instance().trophyRoadSave.easyBattlesAmount, 2);
        EXPECT_FALSE(TrophyRoad::TrophyRoadManager::SkipTrophyRoadUnlock);
    }
}

TEST_F(TournamentManagerTest, ATournamentMatchIsNeverPaidAsAChallengeMatch) {
    auto& battle = *TournamentBattle::TournamentBattleState::Instance();
    battle.SetChallengeMatch(true);  // left over from a trophy-road challenge
    Manager().StartMatch(*cup, 0);
    EXPECT_FALSE(battle.ChallengeMatch());
}

TEST_F(TournamentManagerTest, OnlyTheResultOfTheMatchStartedCounts) {
    Report(BattleMatchResult::Win);
    EXPECT_EQ(Save().GetMatchIndex(*cup), 0) << "no match was started";
    // -1 is the index the save gives for a tournament that is not unlocked.
    Manager().StartMatch(*cup, -1);
    Report(BattleMatchResult::Win);
    EXPECT_EQ(Save().GetMatchIndex(*cup), 0) << "a tournament not unlocked has no match to start";
    Manager().StartMatch(*cup, 0);
    Report(BattleMatchResult::Win);
    // The first report used up the started match, so this one finds none to count: the index stays
    // at 1 and the 60 is paid once.
    Report(BattleMatchResult::Win);
    EXPECT_EQ(Save().GetMatchIndex(*cup), 1);
    EXPECT_EQ(Money(), 60);
}

TEST_F(TournamentManagerTest, AKillBetweenTheMatchAndItsPayoutNeitherCountsNorPaysAndTheReplayPaysOnce) {
    Play(BattleMatchResult::Win);
    // Play() ran no frame, so the index and the money fall back together. If only one of them had
    // been saved, the replay would pay twice or not at all.
    Start();  // killed in the frame of the win: nothing was written
    EXPECT_EQ(Save().GetMatchIndex(*cup), 0);
    EXPECT_EQ(Money(), 0);

    Play(BattleMatchResult::Win);
    // This frame writes the win and its reward, and the restart below finds both.
    RunFrames(1);
    Start();  // killed after the frame of the win
    EXPECT_EQ(Save().GetMatchIndex(*cup), 1);
    EXPECT_EQ(Money(), 60);
}

}  // namespace

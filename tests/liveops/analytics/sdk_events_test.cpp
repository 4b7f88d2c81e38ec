/*
 * Pins the exact analytics events that game moments produce: their category, name and JSON
 * parameters, and the order they are sent in. The tests call the static SDKEvents methods and
 * compare what the fixture tracked with events built by three small helpers. A battle result or
 * start sends a custom event first and a mission event second. Since names and parameters are
 * compared as whole strings, a changed spelling, key order or number format fails here.
 */
#include "liveops/analytics/sdk_events.h"

#include <gmock/gmock.h>

#include "battle/battle_match_result.h"
#include "core/saves/save_load_manager.h"
#include "liveops/ads/placements.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/feature_world.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/trophy_road_league_data.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using TournamentBattle::BattleMatchResult;

// Checkpoints carry their whole meaning in the id, so the parameters are an empty JSON object.
TrackedEvent Checkpoint(std::string id) { return {"checkpoint", std::move(id), "{}"}; }
TrackedEvent Custom(std::string name, std::string parameters) {
    return {"custom", std::move(name), std::move(parameters)};
}
// Takes the bare kind and adds the prefix, so "failed" becomes an event named "mission_failed".
TrackedEvent Mission(std::string kind, std::string parameters) {
    return {"mission", "mission_" + std::move(kind), std::move(parameters)};
}

class SDKEventsTest : public FeatureWorldTest {
protected:
    // The base fixture has to be set up before the world wakes, and the tests need that world
    // awake for its save and data.
    void SetUp() override {
        FeatureWorldTest::SetUp();
        Wake();
    }

    // Its asset name is "Spring Cup" while its authored id is "spring". Using both spellings lets
    // the tests tell which one an event or a log line takes.
    static const Tournaments::TournamentData& Cup() {
        return *Resources::Load<Tournaments::TournamentData>("ScriptableData/Tournaments/Spring Cup");
    }
};

// The modes treat results differently. On the trophy road a draw still completes the mission, with
// 30 trophies instead of 50, while an ascension draw fails it. Rewards are written as name and
// amount, "Trophies X50", except in ascension, where 120 points become "120_Points".
TEST_F(SDKEventsTest, BattleResultsCompleteOrFailTheirMissionsByMode) {
    struct Case {
        const char* what;
        // Held as a function so the event is raised inside the loop, after the events already
        // tracked have been counted.
        std::function<void()> raise;
        std::vector<TrackedEvent> expected;
    };
    const std::vector<Case> cases = {
        {"a trophy-road win earns the win trophies",
         [] { SDKEvents::TrophyRoadBattleCompleted(4, BattleMatchResult::Win); },
         {Custom("trophyroadbattle_completed", R"({"battle_index":4,"result":"Win"})"),
          Mission("completed", R"({"mission":"trophyRoadMatch_4","reward":"Trophies X50"})")}},
        {"a trophy-road draw completes too, with the draw trophies",
         [] { SDKEvents::TrophyRoadBattleCompleted(5, BattleMatchResult::Draw); },
         {Custom("trophyroadbattle_completed", R"({"battle_index":5,"result":"Draw"})"),
          Mission("completed", R"({"mission":"trophyRoadMatch_5","reward":"Trophies X30"})")}},
        {"only a trophy-road loss fails",
         [] { SDKEvents::TrophyRoadBattleCompleted(6, BattleMatchResult::Lose); },
         {Custom("trophyroadbattle_completed", R"({"battle_index":6,"result":"Lose"})"),
          Mission("failed", R"({"mission":"trophyRoadMatch_6"})")}},
        {"an ascension win pays its points",
         [] { SDKEvents::AscensionBattleCompleted(3, BattleMatchResult::Win, 120); },
         {Custom("ascensionbattle_completed", R"({"ascension_match_index":3,"result":"Win"})"),
          Mission("completed", R"({"mission":"ascensionMatch_3","reward":"120_Points"})")}},
        {"an ascension draw fails under an id of its own",
         [] { SDKEvents::AscensionBattleCompleted(3, BattleMatchResult::Draw, 120); },
         {Custom("ascensionbattle_completed", R"({"ascension_match_index":3,"result":"Draw"})"),
          Mission("failed", R"({"mission":"ascensionMatch_3_0_Points"})")}},
        {"a tournament win names that match's reward",
         [] { SDKEvents::TournamentBattleCompleted(Cup(), 1, BattleMatchResult::Win); },
         {Custom("tournamentbattle_completed", R"({"tournament_id":"spring","battle_index":1,"result":"Win"})"),
          Mission("completed", R"({"mission":"tournamentMatch_spring_1","reward":"Coins X40"})")}},
        {"a tournament loss fails the id its start used",
         [] { SDKEvents::TournamentBattleCompleted(Cup(), 0, BattleMatchResult::Lose); },
         {Custom("tournamentbattle_completed", R"({"tournament_id":"spring","battle_index":0,"result":"Lose"})"),
          Mission("failed", R"({"mission":"tournamentMatch_spring_0"})")}},
    };
    for (const Case& c : cases) {
        // Tracked events pile up over the rows, so each row compares just the tail that its own
        // call added. After two rows of two events, for example, the third starts at index 4.
        const size_t before = Tracked().size();
        c.raise();
        // A single copy is kept so that begin and end come from the same container.
        const auto tracked = Tracked();
        EXPECT_THAT(std::vector(tracked.begin() + static_cast<std::ptrdiff_t>(before), tracked.end()),
                    ElementsAreArray(c.expected))
            << c.what;
    }
}

// A mission's start and its result are matched by id, so the index goes in unchanged: battle 0 is
// "trophyRoadMatch_0", the form the result events use too. A tournament adds its authored id,
// giving "tournamentMatch_spring_1".
TEST_F(SDKEventsTest, MatchStartsRecordTheIdsTheirResultsUse) {
    SDKEvents::TrophyRoadBattleStart(0);
    SDKEvents::AscensionBattleStart(3);
    SDKEvents::TournamentBattleStart(Cup(), 1);
    EXPECT_THAT(Tracked(),
                ElementsAre(Custom("trophyroadbattle_started", R"({"battle_index":0})"),
                            Mission("started", R"({"mission":"trophyRoadMatch_0"})"),
                            Custom("ascensionbattle_started", R"({"ascension_match_index":3})"),
                            Mission("started", R"({"mission":"ascensionMatch_3"})"),
                            Custom("tournamentbattle_started", R"({"tournament_id":"spring","battle_index":1})"),
                            Mission("started", R"({"mission":"tournamentMatch_spring_1"})")));
    // The log line shows the asset name, while the tracked event carries the id.
    EXPECT_TRUE(log.Has("[SDK] TournamentBattle Started Spring Cup 1"));
}

// Sets and levels are passed counting from zero but reported counting from one: set 0 gives
// "binder_completed_1" and level 6 gives "player_levelup_7". Completing set 0 adds nothing
// further, while set 1, the last, also sends "game_ended" right after its own checkpoint.
TEST_F(SDKEventsTest, OnlyTheLastSetsCompletionEndsTheGame) {
    SDKEvents::BinderUnlocked(0);
    SDKEvents::BinderCompleted(0);
    SDKEvents::BinderCompleted(1);
    SDKEvents::PlayerLevelUp(6);
    EXPECT_THAT(Tracked(), ElementsAre(Checkpoint("binder_unlocked_1"), Checkpoint("binder_completed_1"),
                                       Checkpoint("binder_completed_2"), Checkpoint("game_ended"),
                                       Checkpoint("player_levelup_7")));
    EXPECT_TRUE(log.Has("Binder Completed 1"));
}

// Tournaments and leagues are reported by authored id, "spring" and "gold". A tier is reported by
// its full name, and the spaces must survive because they are part of the id.
TEST_F(SDKEventsTest, ProgressCheckpointsUseAuthoredIdsAndATierKeepsItsSpaces) {
    const auto& gold = *Resources::Load<TrophyRoad::TrophyRoadLeagueData>("ScriptableData/TrophyRoad/Gold League");
    SDKEvents::TournamentUnlocked(Cup());
    SDKEvents::TrophyRoadLeagueReached(gold);
    SDKEvents::TrophyRoadTierReached(*gold.tiers[0]);
    EXPECT_THAT(Tracked(),
                ElementsAre(Checkpoint("tournament_unlocked_spring"), Checkpoint("trophyroadleague_reached_gold"),
                            Checkpoint("trophyroadtier_reached_Gold League ChallengeLevelTier 1400")));
    EXPECT_TRUE(log.Has("[SDK] TrophyRoad League Reached Gold League"));
}

TEST_F(SDKEventsTest, LevelsEventsAndTasksUseTheirSavedAndAuthoredNames) {
    // The saved total counts from zero, so 11 is reported as level 12. The start and the
    // completion each read it anew, so both give 12 only while the total stays put between them.
    SaveLoadManager::Instance().minigamesSave.levelTotal = 11;
    SDKEvents::LevelStarted();
    SDKEvents::LevelCompleted();
    const auto& event = *Resources::Load<GameEvents::GameEventData>("ScriptableData/GameEvents/Cup Event");
    SDKEvents::EventStarted(event);
    SDKEvents::EventCompleted(event);
    // The task is reported by its asset name, "Open Packs", not by its guid.
    SDKEvents::TaskCompleted(*Resources::Load<GameTasks::Task>("ScriptableData/Game Tasks/Open Packs"));
    SDKEvents::TasksBestRewardObtained();
    SDKEvents::ChallengeMatchBought();
    // The placement goes out as its name in text, which must match the enum value's spelling
    // exactly.
    SDKEvents::RewardedVideoSuggested(Advertising::RewardedVideo::TasksRefresh);
    SDKEvents::IAPSuggested("StarterPack", "starter_01");
    EXPECT_THAT(Tracked(),
                ElementsAre(TrackedEvent{"level", "level_started", R"({"level":12})"},
                            TrackedEvent{"level", "level_completed", R"({"level":12})"},
                            Mission("started", R"({"mission":"cup_event"})"),
                            Mission("completed", R"({"mission":"cup_event","reward":""})"),
                            Custom("task_completed", R"({"task":"Open Packs"})"),
                            Custom("tasks_best_reward_obtained", "{}"), Custom("challengematch_bought", "{}"),
                            TrackedEvent{"ads", "rewarded_suggested", R"({"placement":"TasksRefresh"})"},
                            TrackedEvent{"iap", "iap_suggested", R"({"popup":"StarterPack","product":"starter_01"})"}));
    EXPECT_TRUE(log.Has("[SDK] RV Suggested TasksRefresh"));
    EXPECT_TRUE(log.Has("[SDK] LevelStarted 12"));
    EXPECT_TRUE(log.Has("[SDK] Event Started Cup Event"));
}

}  // namespace

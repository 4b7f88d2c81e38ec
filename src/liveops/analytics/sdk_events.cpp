/*
 * Translates game moments into the SDK's analytics calls: checkpoints for progress, missions for
 * events and battles, custom events for the rest. The methods keep no state of their own; what is
 * not passed in is read at the call from the save, the global data or the trophy-road settings. A
 * battle is reported both as a custom event with JSON parameters and as a mission. The texts built
 * here are what analytics receive, so changing a format string changes the reported data.
 */
#include "liveops/analytics/sdk_events.h"

#include <fmt/format.h>

#include <typeinfo>

#include "battle/battle_match_result.h"
#include "collection/catalogue/global_data.h"
#include "collection/rewards/reward.h"
#include "core/saves/save_load_manager.h"
#include "liveops/ads/placements.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/league_tier.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "platform/log.h"
#include "sdk/core/analytics.h"
#include "sdk/core/sdk_json.h"

using KivoGames::KivoPlumo::Analytics;
using TournamentBattle::BattleMatchResult;

namespace {

/// A custom-event parameter holds its value as compact JSON.
std::pair<std::string, std::string> Number(std::string key, int value) {
    // The decimal text of an int is already valid JSON, so 7 is held as 7, without quotes.
    return {std::move(key), std::to_string(value)};
}

std::pair<std::string, std::string> Text(std::string key, std::string_view value) {
    // The JSON writer adds the surrounding quotes and escapes quotes and backslashes inside the
    // text, which plain concatenation would not.
    return {std::move(key), Kivo::Sdk::DumpJson(Kivo::Sdk::Json(std::string(value)))};
}

/// The class's name without its namespace: "ChallengeLevelTier".
std::string ClassName(const std::type_info& type) {
    const std::string full = Types::Readable(type);
    // Searching from the end removes nested namespaces as well: A::B::Tier gives Tier, the 2
    // stepping over both colons. A name without a separator is returned whole.
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string ResultName(BattleMatchResult result) {
    return std::string(TournamentBattle::BattleMatchResultName(result));
}

/// "Trophies X50": the trophies a trophy-road win or draw earns.
std::string TrophiesText(BattleMatchResult result) {
    const TrophyRoadSettings& settings = TrophyRoadSettings::Current();
    // Every result other than a win takes the draw amount, so a caller must sort out a loss first,
    // as TrophyRoadBattleCompleted does.
    const int trophies = result == BattleMatchResult::Win ? settings.winTrophiesReward : settings.drawTrophiesReward;
    return fmt::format("Trophies X{}", trophies);
}

/// "<display text> X<amount>" of a tournament match's reward.
std::string RewardText(const Tournaments::TournamentData& tournament, int matchIndex) {
    const Reward* reward = tournament.MatchReward(matchIndex);
    // A match without a reward is allowed: its mission still completes, with an empty reward text.
    if (!reward) return "";
    return fmt::format("{} X{}", reward->DisplayName().ToString(), reward->Amount());
}

}  // namespace

void SDKEvents::MainMenuLoaded() { Analytics::MainMenuLoaded(); }

void SDKEvents::GameplayStarted() { Analytics::GameplayStarted(); }

void SDKEvents::LevelStarted() {
    // Reports the level after the saved total: with 4 in the save, level 5 starts. The save is
    // read at the call, so raising the total earlier or later shifts the number.
    const int levelId = SaveLoadManager::Instance().minigamesSave.levelTotal + 1;
    Log::Info("[SDK] LevelStarted {}", levelId);
    Analytics::LevelStarted(levelId);
}

void SDKEvents::LevelCompleted() {
    Log::Info("[SDK] LevelCompleted");
    Analytics::LevelCompleted();
}

void SDKEvents::BinderUnlocked(int setIndex) {
    Log::Info("Binder Unlocked {}", setIndex);
    // The checkpoint counts from one while the log shows the index as passed: index 0 is logged as
    // 0 and sent as binder_unlocked_1.
    Analytics::Checkpoint(fmt::format("binder_unlocked_{}", setIndex + 1));
}

void SDKEvents::BinderCompleted(int setIndex) {
    Log::Info("Binder Completed {}", setIndex);
    Analytics::Checkpoint(fmt::format("binder_completed_{}", setIndex + 1));
    // Decided by the index alone: with 10 sets, index 9 reports the end of the game, whether or
    // not the earlier binders are complete. The binder's own checkpoint goes out first.
    if (setIndex + 1 >= GlobalData::NumberOfSets()) Analytics::GameEnded();
}

void SDKEvents::PlayerLevelUp(int playerLevel) {
    // Sent one higher than passed: 4 becomes player_levelup_5.
    Analytics::Checkpoint(fmt::format("player_levelup_{}", playerLevel + 1));
}

void SDKEvents::TournamentUnlocked(const Tournaments::TournamentData& tournament) {
    Log::Info("Tournament Unlocked {}", tournament.AssetName());
    // The checkpoint uses the analytics id and the log the asset name, so renaming the asset
    // leaves the reported name as it was.
    Analytics::Checkpoint("tournament_unlocked_" + tournament.analyticsId);
}

void SDKEvents::TrophyRoadLeagueReached(const TrophyRoad::TrophyRoadLeagueData& league) {
    Log::Info("[SDK] TrophyRoad League Reached {}", league.AssetName());
    Analytics::Checkpoint("trophyroadleague_reached_" + league.analyticsId);
}

void SDKEvents::TrophyRoadTierReached(const TrophyRoad::TrophyRoadLeagueTier& tier) {
    // A tier may have no league; its part of the name is then empty and the text begins with the
    // space that follows it.
    const std::string leagueName = tier.League() ? tier.League()->AssetName() : std::string();
    // For a polymorphic tier, typeid on the reference gives the actual class. League asset name,
    // class name and required trophies all become part of the checkpoint, so changing one of them
    // changes what analytics receive.
    const std::string tierName = fmt::format("{} {} {}", leagueName, ClassName(typeid(tier)), tier.trophiesRequired);
    Log::Info("[SDK] TrophyRoad Tier Reached {}", tierName);
    Analytics::Checkpoint("trophyroadtier_reached_" + tierName);
}

void SDKEvents::EventStarted(const GameEvents::GameEventData& gameEvent) {
    Log::Info("[SDK] Event Started {}", gameEvent.AssetName());
    // The bare analytics id names the mission here and in EventCompleted; the two must stay equal
    // for the completion to match its start.
    Analytics::MissionStarted(gameEvent.analyticsId);
}

void SDKEvents::EventCompleted(const GameEvents::GameEventData& gameEvent) {
    Log::Info("[SDK] Event Completed {}", gameEvent.AssetName());
    Analytics::MissionCompleted(gameEvent.analyticsId, "");
}

void SDKEvents::TrophyRoadBattleStart(int battleIndex) {
    Log::Info("[SDK] TrophyRoadBattle Started {}", battleIndex);
    Analytics::CustomEvent("trophyroadbattle_started", {Number("battle_index", battleIndex)});
    Analytics::MissionStarted(fmt::format("trophyRoadMatch_{}", battleIndex));
}

void SDKEvents::TrophyRoadBattleCompleted(int battleIndex, BattleMatchResult result) {
    Log::Info("[SDK] TrophyRoadBattle Completed {} {}", battleIndex, ResultName(result));
    Analytics::CustomEvent("trophyroadbattle_completed",
                           {Number("battle_index", battleIndex), Text("result", ResultName(result))});
    // Must be spelled as in TrophyRoadBattleStart, for example trophyRoadMatch_3, or the outcome
    // would name a mission that was not started.
    const std::string mission = fmt::format("trophyRoadMatch_{}", battleIndex);
    // Only a loss fails the mission here, so a draw completes it with the draw's trophies.
    // Ascension and tournament battles instead treat everything but a win as failed.
    if (result == BattleMatchResult::Lose)
        Analytics::MissionFailed(mission);
    else
        Analytics::MissionCompleted(mission, TrophiesText(result));
}

void SDKEvents::AscensionBattleStart(int matchIndex) {
    Log::Info("[SDK] Ascension Battle Started {}", matchIndex);
    Analytics::CustomEvent("ascensionbattle_started", {Number("ascension_match_index", matchIndex)});
    Analytics::MissionStarted(fmt::format("ascensionMatch_{}", matchIndex));
}

void SDKEvents::AscensionBattleCompleted(int matchIndex, BattleMatchResult result, int points) {
    Log::Info("[SDK] AscensionBattle Completed {} {}", matchIndex, ResultName(result));
    Analytics::CustomEvent("ascensionbattle_completed",
                           {Number("ascension_match_index", matchIndex), Text("result", ResultName(result))});
    // The points are used only for a win, where 30 gives the reward text 30_Points.
    if (result == BattleMatchResult::Win)
        Analytics::MissionCompleted(fmt::format("ascensionMatch_{}", matchIndex), fmt::format("{}_Points", points));
    else
        Analytics::MissionFailed(fmt::format("ascensionMatch_{}_0_Points", matchIndex));
}

void SDKEvents::TournamentBattleStart(const Tournaments::TournamentData& tournament, int battleIndex) {
    Log::Info("[SDK] TournamentBattle Started {} {}", tournament.AssetName(), battleIndex);
    Analytics::CustomEvent("tournamentbattle_started",
                           {Text("tournament_id", tournament.analyticsId), Number("battle_index", battleIndex)});
    // The battle index alone could repeat between tournaments, so the tournament's analytics id is
    // part of the mission name.
    Analytics::MissionStarted(fmt::format("tournamentMatch_{}_{}", tournament.analyticsId, battleIndex));
}

void SDKEvents::TournamentBattleCompleted(const Tournaments::TournamentData& tournament, int battleIndex,
                                          BattleMatchResult result) {
    Log::Info("[SDK] TournamentBattle Completed {} {} {}", tournament.AssetName(), battleIndex, ResultName(result));
    Analytics::CustomEvent("tournamentbattle_completed",
                           {Text("tournament_id", tournament.analyticsId), Number("battle_index", battleIndex),
                            Text("result", ResultName(result))});
    const std::string mission = fmt::format("tournamentMatch_{}_{}", tournament.analyticsId, battleIndex);
    // The battle index also picks the match reward for the text, so it must be the index that
    // MatchReward expects.
    if (result == BattleMatchResult::Win)
        Analytics::MissionCompleted(mission, RewardText(tournament, battleIndex));
    else
        Analytics::MissionFailed(mission);
}

void SDKEvents::ChallengeMatchBought() { Analytics::CustomEvent("challengematch_bought"); }

void SDKEvents::RewardedVideoSuggested(Advertising::RewardedVideo placement) {
    // Takes the name from the placement table, so the suggestion carries the same spelling as the
    // placement itself.
    const std::string name(Advertising::Name(placement));
    Log::Info("[SDK] RV Suggested {}", name);
    Analytics::RewardedAdSuggested(name);
}

void SDKEvents::IAPSuggested(const std::string& popupName, const std::string& productId) {
    Log::Info("[SDK] IAP Suggested {} {}", popupName, productId);
    Analytics::IAPSuggested(popupName, productId);
}

void SDKEvents::TaskCompleted(const GameTasks::Task& task) {
    Log::Info("[SDK] Task Completed {}", task.AssetName());
    // The asset name is the reported value here, so renaming a task's asset changes what analytics
    // receive.
    Analytics::CustomEvent("task_completed", {Text("task", task.AssetName())});
}

void SDKEvents::TasksBestRewardObtained() {
    Log::Info("[SDK] TasksBestRewardObtained");
    Analytics::CustomEvent("tasks_best_reward_obtained");
}

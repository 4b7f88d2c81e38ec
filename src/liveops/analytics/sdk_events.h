#pragma once

#include <string>

namespace Advertising {
enum class RewardedVideo;
}
namespace GameEvents {
class GameEventData;
}
namespace GameTasks {
class Task;
}
namespace Tournaments {
class TournamentData;
}
namespace TournamentBattle {
enum class BattleMatchResult;
}
namespace TrophyRoad {
class TrophyRoadLeagueData;
class TrophyRoadLeagueTier;
}  // namespace TrophyRoad

/// The game's whole analytics vocabulary: one static call per game event. Each turns the game's objects into the
/// identifiers the analytics backend expects (authored `analyticsId`s, asset names, result and placement names) and
/// forwards them to the SDK's analytics, always in the same order: the debug line, then the custom event, then the
/// checkpoint or mission. Features never call the SDK's analytics themselves. Stateless; main thread.
class SDKEvents {
public:
    SDKEvents() = delete;

    static void MainMenuLoaded();
    static void GameplayStarted();
    /// The level id is the number of levels finished so far, plus one.
    static void LevelStarted();
    static void LevelCompleted();

    static void BinderUnlocked(int setIndex);
    /// Completing the last authored set also ends the game.
    static void BinderCompleted(int setIndex);
    /// `playerLevel` is the stored, zero-based level.
    static void PlayerLevelUp(int playerLevel);

    static void TournamentUnlocked(const Tournaments::TournamentData& tournament);
    static void TrophyRoadLeagueReached(const TrophyRoad::TrophyRoadLeagueData& league);
    static void TrophyRoadTierReached(const TrophyRoad::TrophyRoadLeagueTier& tier);

    static void EventStarted(const GameEvents::GameEventData& gameEvent);
    static void EventCompleted(const GameEvents::GameEventData& gameEvent);

    static void TrophyRoadBattleStart(int battleIndex);
    /// A win or a draw completes the match's mission with the trophies it earns; a loss fails it.
    static void TrophyRoadBattleCompleted(int battleIndex, TournamentBattle::BattleMatchResult result);
    static void AscensionBattleStart(int matchIndex);
    /// Only a win completes the match's mission; a draw or a loss fails it under an id of its own.
    static void AscensionBattleCompleted(int matchIndex, TournamentBattle::BattleMatchResult result, int points);
    static void TournamentBattleStart(const Tournaments::TournamentData& tournament, int battleIndex);
    /// Only a win completes the match's mission, with the text and amount of that match's reward.
    static void TournamentBattleCompleted(const Tournaments::TournamentData& tournament, int battleIndex,
                                          TournamentBattle::BattleMatchResult result);
    static void ChallengeMatchBought();

    static void RewardedVideoSuggested(Advertising::RewardedVideo placement);
    static void IAPSuggested(const std::string& popupName, const std::string& productId);

    static void TaskCompleted(const GameTasks::Task& task);
    static void TasksBestRewardObtained();
};

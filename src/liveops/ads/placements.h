#pragma once

#include <string_view>

/// The ad placements of the game. A value's name, spelled exactly as here, is the placement name handed to the SDK
/// and to analytics; the numbers are fixed.
namespace Advertising {

enum class RewardedVideo {
    GetFreePack = 0,
    SkipMinigame = 1,
    ChallengeLevel = 2,
    LevelUp = 3,
    GetSuperPack = 4,
    TrophyRoadChallengeMatch = 5,
    DoubleReward = 6,
    ThreeCardRevealAnotherCard = 7,
    IAPRVTimerButton = 8,
    TasksRefresh = 9,
    TrophyRoadSuperPack = 10,
    LuckySpin = 11,
    LuckySpinAnotherCard = 12,
};

enum class Interstitial {
    LevelCompleted = 0,
    BeforeGoldPack = 1,
    AfterTournamentMatch = 2,
    AfterTrophyRoadMatch = 3,
    AfterAscensionMatch = 4,
};

/// The placement's name; the empty text for a value outside the enumeration.
std::string_view Name(RewardedVideo placement);
std::string_view Name(Interstitial placement);

}  // namespace Advertising

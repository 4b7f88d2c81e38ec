#include "liveops/ads/placements.h"

#include <array>

namespace Advertising {

namespace {

constexpr std::array<std::string_view, 13> RewardedVideoNames{
    "GetFreePack",          "SkipMinigame",
    "ChallengeLevel",       "LevelUp",
    "GetSuperPack",         "TrophyRoadChallengeMatch",
    "DoubleReward",         "ThreeCardRevealAnotherCard",
    "IAPRVTimerButton",     "TasksRefresh",
    "TrophyRoadSuperPack",  "LuckySpin",
    "LuckySpinAnotherCard",
};

}  // namespace

std::string_view Name(RewardedVideo placement) {
    const auto index = static_cast<std::size_t>(placement);
    return index < RewardedVideoNames.size() ? RewardedVideoNames[index] : std::string_view{};
}

std::optional<RewardedVideo> RewardedVideoNamed(std::string_view name) {
    for (std::size_t index = 0; index < RewardedVideoNames.size(); ++index)
        if (RewardedVideoNames[index] == name) return static_cast<RewardedVideo>(index);
    return std::nullopt;
}

std::string_view Name(Interstitial placement) {
    static constexpr std::array<std::string_view, 5> names{"LevelCompleted", "BeforeGoldPack", "AfterTournamentMatch",
                                                           "AfterTrophyRoadMatch", "AfterAscensionMatch"};
    const auto index = static_cast<std::size_t>(placement);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace Advertising

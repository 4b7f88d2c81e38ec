/*
 * Turns placement values into the names that the SDK and analytics receive. Each overload indexes
 * a constant table by the value's number, so a table must keep the order of the enumerators in the
 * header, and a new enumerator needs its name at the same position.
 */
#include "liveops/ads/placements.h"

#include <array>

namespace Advertising {

std::string_view Name(RewardedVideo placement) {
    static constexpr std::array<std::string_view, 13> names{"GetFreePack",         "SkipMinigame",
                                                            "ChallengeLevel",      "LevelUp",
                                                            "GetSuperPack",        "TrophyRoadChallengeMatch",
                                                            "DoubleReward",        "ThreeCardRevealAnotherCard",
                                                            "IAPRVTimerButton",    "TasksRefresh",
                                                            "TrophyRoadSuperPack", "LuckySpin",
                                                            "LuckySpinAnotherCard"};
    // DoubleReward is 6 and reads names[6]. A negative value becomes a huge index in this cast, so
    // the single upper bound check below catches it too.
    const auto index = static_cast<std::size_t>(placement);
    return index < names.size() ? names[index] : std::string_view{};
}

std::string_view Name(Interstitial placement) {
    static constexpr std::array<std::string_view, 5> names{"LevelCompleted", "BeforeGoldPack", "AfterTournamentMatch",
                                                           "AfterTrophyRoadMatch", "AfterAscensionMatch"};
    const auto index = static_cast<std::size_t>(placement);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace Advertising

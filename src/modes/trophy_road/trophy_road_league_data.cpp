#include "modes/trophy_road/trophy_road_league_data.h"

#include <algorithm>

#include "platform/log.h"

namespace TrophyRoad {

namespace {

bool TakenBefore(const std::vector<std::unique_ptr<TrophyRoadLeagueTier>>& tiers, size_t index) {
    const std::string& guid = tiers[index]->guid;
    return std::any_of(tiers.begin(), tiers.begin() + static_cast<std::ptrdiff_t>(index),
                       [&](const auto& earlier) { return earlier->guid == guid; });
}

}  // namespace

void TrophyRoadLeagueData::Init() {
    for (auto& tier : tiers) tier->Init(*this);
    for (size_t i = 0; i < tiers.size(); ++i) {
        TrophyRoadLeagueTier& tier = *tiers[i];
        while (TakenBefore(tiers, i)) {
            Log::Warning("Found tier with duplicate guid {} {} ({}). Autoresolving...", AssetName(),
                         tier.trophiesRequired, tier.guid);
            tier.AutoGenerateGuid();
        }
    }
}

void TrophyRoadLeagueData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("analyticsId", analyticsId);
    archive("trophiesRequired", trophiesRequired);
    archive("unlockedAt", unlockedAt);
    archive("displayName", displayName);
    archive("icon", icon);
    archive("backgroundColor", backgroundColor);
    archive("backgroundScrollMat", backgroundScrollMat);
    archive("playersPercentage", playersPercentage);
    archive("tiers", tiers);
}

}  // namespace TrophyRoad

#include "modes/trophy_road/trophy_road_league_data.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "platform/log.h"

namespace TrophyRoad {

namespace {

/// A replacement guid made from the tier's place in its league, so a repaired tier keeps its save entry (and pays
/// its reward once) from one run to the next. `attempt` moves past a guid that the place itself collides with.
std::string PlaceGuid(const std::string& leagueGuid, size_t index, int attempt) {
    const std::string place = fmt::format("{}/{}/{}", leagueGuid, index, attempt);
    std::string guid;
    for (uint64_t seed : {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull}) {
        uint64_t hash = seed;
        for (unsigned char c : place) hash = (hash ^ c) * 0x100000001b3ull;
        guid += fmt::format("{:016x}", hash);
    }
    return guid;
}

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
        for (int attempt = 0; TakenBefore(tiers, i); ++attempt) {
            Log::Warning("Found tier with duplicate guid {} {} ({}). Autoresolving...", AssetName(),
                         tier.trophiesRequired, tier.guid);
            tier.guid = PlaceGuid(guid, i, attempt);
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

#include "modes/trophy_road/league_tiers.h"

#include <algorithm>
#include <cctype>

#include "engine/data/resources.h"
#include "sdk/core/identifiers.h"

namespace TrophyRoad {

void TrophyRoadLeagueTier::AutoGenerateGuid() {
    guid.clear();
    for (char digit : KivoGames::KivoPlumo::NewGuidText())
        if (digit != '-') guid.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(digit))));
}

void TrophyRoadLeagueTier::Fields(Archive& archive) {
    archive("guid", guid);
    archive("trophiesRequired", trophiesRequired);
}

void GiveRewardTier::Fields(Archive& archive) {
    TrophyRoadLeagueTier::Fields(archive);
    archive("reward", reward);
}

void TournamentTier::Fields(Archive& archive) {
    TrophyRoadLeagueTier::Fields(archive);
    archive("tournamentEvent", tournamentEvent);
}

void ChallengeLevelTier::Fields(Archive& archive) {
    TrophyRoadLeagueTier::Fields(archive);
    archive("challengeLevelEvent", challengeLevelEvent);
}

}  // namespace TrophyRoad

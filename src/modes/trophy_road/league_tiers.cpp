#include "modes/trophy_road/league_tiers.h"

#include <algorithm>
#include <cctype>

#include "engine/data/resources.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/tournaments/tournament_data.h"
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

const Reward* TournamentTier::BestReward() const {
    const Tournaments::TournamentData* tournament = tournamentEvent ? tournamentEvent->Tournament() : nullptr;
    return tournament && !tournament->matches.empty() ? tournament->matches.back().reward.get() : nullptr;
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

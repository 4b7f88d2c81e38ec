/*
 * Pairs type-name strings with the league data, the three tier kinds and the settings; the strings
 * must match the data that uses them, so renaming a class need not change them.
 */
#include "modes/trophy_road/trophy_road_types.h"

#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"

void RegisterTrophyRoadTypes() {
    Types::Register<TrophyRoad::TrophyRoadLeagueData>("TrophyRoadLeagueData");
    Types::Register<TrophyRoad::GiveRewardTier>("GiveRewardTier");
    Types::Register<TrophyRoad::TournamentTier>("TournamentTier");
    Types::Register<TrophyRoad::ChallengeLevelTier>("ChallengeLevelTier");
    Types::Register<TrophyRoadSettings>("TrophyRoadSettings");
}

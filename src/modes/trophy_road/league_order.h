#pragma once

#include <vector>

namespace TrophyRoad {

class TrophyRoadLeagueData;

/// Every league of the card database, ordered by the trophies that reach it; equal ones keep their load order.
/// Empty while no database has woken.
std::vector<TrophyRoadLeagueData*> LeaguesInOrder();

}  // namespace TrophyRoad

/*
 * Sorts positions instead of the pointers themselves, which leaves the database's own list
 * untouched and returns a new one on each call.
 */
#include "modes/trophy_road/league_order.h"

#include <algorithm>

#include "collection/catalogue/scriptable_db.h"
#include "modes/trophy_road/trophy_road_league_data.h"

namespace TrophyRoad {

std::vector<TrophyRoadLeagueData*> LeaguesInOrder() {
    if (!ScriptableDB::Exists()) return {};
    const std::vector<TrophyRoadLeagueData*>& loaded = ScriptableDB::Instance().Leagues();
    std::vector<size_t> order(loaded.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The load position breaks ties, which keeps the sort stable.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        // Leagues needing 300, 0 and 300 trophies compare as (300, 0), (0, 1) and (300, 2), which
        // gives the order 1, 0, 2.
        return std::pair(loaded[a]->trophiesRequired, a) < std::pair(loaded[b]->trophiesRequired, b);
    });
    std::vector<TrophyRoadLeagueData*> leagues;
    for (size_t i : order) leagues.push_back(loaded[i]);
    return leagues;
}

}  // namespace TrophyRoad

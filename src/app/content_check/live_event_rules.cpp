#include <fmt/format.h>

#include <map>

#include "app/content_check/content_rules.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"

namespace {

using namespace GameEvents;

// Tournament events are held to their schedule with the tournaments; here, what every event needs.
void CheckEvent(ContentContext& context, const GameEventData& event) {
    if (event.IsNull()) context.Fault(&event, "", "no content", "a tournament or a mini-game that exists");
    if (event.RevealCurrencyAmount() < 0 || (event.RevealCurrencyAmount() > 0 && !event.RevealCurrency()))
        context.Fault(&event, "revealCurrencyAmount", std::to_string(event.RevealCurrencyAmount()),
                      "0 or more, with a revealCurrency");
}

}  // namespace

void ContentRules::LiveEvents(ContentContext& context) {
    for (const GameEventData* event : context.All<GameEventData>()) CheckEvent(context, *event);
    // A road event opens only through its tier, and its tier completes with it: exactly one tier for each.
    std::map<const GameEventData*, int> carriers;
    for (const auto* league : context.All<TrophyRoad::TrophyRoadLeagueData>())
        for (const auto& tier : league->tiers) {
            if (!TrophyRoad::CarriesAnEvent(*tier)) continue;
            if (const GameEventData* event = TrophyRoad::CarriedEvent(*tier))
                ++carriers[event];
            else
                context.Fault(league, "tiers.guid " + tier->guid, "no event", "the event the tier opens");
        }
    for (const GameEventData* event : context.All<GameEventData>()) {
        const bool road =
            dynamic_cast<const TRTournamentEventData*>(event) || dynamic_cast<const TRChallengeLevelEventData*>(event);
        if (road && carriers[event] != 1)
            context.Fault(event, "", fmt::format("carried by {} tiers", carriers[event]), "exactly one road tier");
    }
}

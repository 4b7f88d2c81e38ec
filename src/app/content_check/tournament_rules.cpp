/*
 * Checks that tournaments can be reached, pay sound rewards and open at a sensible pace, and that
 * the nickname list for fake players is usable. Events that open by pack position are first mapped
 * to their tournaments. That map then gives each tournament its opening position for the reward
 * check, and afterwards supplies the schedule, which is sorted and compared neighbour by
 * neighbour. Trophy road events are merely counted as openers, since they carry no pack position
 * here. Problems are recorded in the context and checking goes on.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/rewards/reward_kinds.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/tournaments/pvp/fake_player_generator.h"
#include "modes/tournaments/tournament_data.h"
#include "platform/files/files.h"

namespace {

using CatalogueQueries::Name;
using GameEvents::PRTournamentEventData;
using GameEvents::TournamentEventData;
using Tournaments::TournamentData;

// The first tournament is the new player's way into battles: it opens right after the second pack and is over soon.
constexpr int FirstTournamentPack = 2;
// Inclusive: a first tournament of 3 matches passes and one of 4 is reported.
constexpr int FirstTournamentMaxMatches = 3;
// Packs between two tournaments of one pool, so that the trophy road shows between them.
constexpr int MinimumGap = 4;
// What the versus card has room for.
constexpr size_t LongestNickname = 14;

// The -1 for a missing pool or set lies below every real set index, which starts at 0.
// CheckMatches therefore treats any card of a set as locked at such a position, and CheckSchedule
// can't take it for the first set.
int SetIndexOf(const PackId& id) { return id.packPool && id.packPool->set ? id.packPool->set->setIndex : -1; }

std::string Describe(const PackId& id) { return fmt::format("{} pack {}", Name(id.packPool), id.packIndex); }

// A null opensAt means that no pack position is known for the tournament. The test for locked sets
// is then left out, but empty matches, missing rewards and cards without a set are still reported.
void CheckMatches(ContentContext& context, const TournamentData& tournament, const PackId* opensAt) {
    if (tournament.matches.empty()) context.Fault(&tournament, "matches", "none", "at least one match");
    for (size_t i = 0; i < tournament.matches.size(); ++i) {
        const Reward* reward = tournament.matches[i].reward.get();
        const std::string field = fmt::format("matches[{}].reward", i);
        if (!reward) {
            context.Fault(&tournament, field, "none", "a reward for every match");
            continue;
        }
        // Rewards of other kinds name no single card, so there is nothing to hold against the
        // opening position.
        const auto* card = dynamic_cast<const SingleCardReward*>(reward);
        if (!card) continue;
        const CardData* data = card->GetCardData();
        if (!data || !data->set) {
            // This branch must come before the next one, which reads the set's index through both
            // pointers.
            context.Fault(&tournament, field, "a card of no set", "a catalogue card");
        } else if (opensAt && data->set->setIndex > SetIndexOf(*opensAt)) {
            // Sets are compared by index: for a tournament opening in set 1, cards of sets 0 and 1
            // pass and a card of set 2 is reported.
            context.Fault(&tournament, field,
                          fmt::format("{} of a set still locked at {}", Name(data), Describe(*opensAt)),
                          "cards of the sets open when the tournament opens");
        }
    }
}

/// Each tournament is reached through exactly one event that opens it by the pack position.
std::map<const TournamentData*, const PRTournamentEventData*> EventsByTournament(ContentContext& context) {
    // Keyed by pointer, so iteration follows addresses and not the order of play. CheckSchedule
    // has to sort for that reason.
    std::map<const TournamentData*, const PRTournamentEventData*> events;
    for (const PRTournamentEventData* event : context.All<PRTournamentEventData>()) {
        if (!event->Tournament()) {
            context.Fault(event, "tournament", "none", "a tournament");
            // Without a tournament there is no key, so the event stays out of the map and out of
            // the later schedule checks.
            continue;
        }
        // The first event found keeps the tournament. A second one is reported here and dropped,
        // so it counts neither as an opener in Tournaments nor as an entry of the schedule.
        if (!events.emplace(event->Tournament(), event).second)
            context.Fault(event, "tournament", Name(event->Tournament()) + ", which another event opens",
                          "one event for each tournament");
        // The duration matters for temporary events alone; a permanent one may hold zero.
        if (event->IsTemporary() && event->DurationInMinutes() <= 0)
            context.Fault(event, "durationInMinutes", fmt::format("{}", event->DurationInMinutes()),
                          "a positive duration for a temporary event");
    }
    return events;
}

// Takes its own copy of the list because it sorts it. No events means no first tournament to
// judge, so the function returns before front() is called.
void CheckSchedule(ContentContext& context, std::vector<const PRTournamentEventData*> events) {
    if (events.empty()) return;
    std::ranges::sort(events, [](const auto* a, const auto* b) { return a->UnlockableAt() < b->UnlockableAt(); });
    const PRTournamentEventData& first = *events.front();
    const PackId& opens = first.UnlockableAt();
    // The opening pool must be the first pool of the set with index 0. The test for an empty pool
    // list guards the call to front() that follows it.
    const bool firstPool = opens.packPool && opens.packPool->set && SetIndexOf(opens) == 0 &&
                           !opens.packPool->set->packPools.empty() &&
                           opens.packPool->set->packPools.front() == opens.packPool;
    // The pack index must match exactly; an earlier position is as wrong as a later one.
    if (!firstPool || opens.packIndex != FirstTournamentPack)
        context.Fault(&first, "unlockableAt", Describe(opens),
                      fmt::format("the first tournament at pack {} of the first pool", FirstTournamentPack));
    if (first.IsTemporary()) context.Fault(&first, "isTemporary", "true", "a permanent first tournament");
    if (first.Tournament() && first.Tournament()->MatchesAmount() > FirstTournamentMaxMatches)
        context.Fault(first.Tournament(), "matches", fmt::format("{}", first.Tournament()->MatchesAmount()),
                      fmt::format("at most {} in the first tournament", FirstTournamentMaxMatches));
    // After sorting, comparing neighbours is enough to find the narrowest gaps. The limit applies
    // when the difference is given in packs: 3 packs apart is reported, 4 passes. Differences of
    // another kind are not measured against it.
    for (size_t i = 1; i < events.size(); ++i) {
        const auto [kind, amount] = PackId::GetDifference(events[i - 1]->UnlockableAt(), events[i]->UnlockableAt());
        if (kind == PackId::DifferenceType::Pack && amount < MinimumGap)
            context.Fault(
                events[i], "unlockableAt",
                fmt::format("{}, {} packs after {}", Describe(events[i]->UnlockableAt()), amount, Name(events[i - 1])),
                fmt::format("at least {} packs between two tournaments", MinimumGap));
    }
    // This looks at the whole schedule and so has no single object to blame; the fault names the
    // events' folder instead.
    if (std::ranges::none_of(events, [](const auto* event) { return event->IsTemporary(); }))
        context.Fault("ScriptableData/GameEvents", "isTemporary", "no temporary tournament", "at least one");
}

// An unreadable file, broken JSON, a missing key and a value of the wrong type all throw, and all
// end as one fault carrying the exception's text. The function then returns, so that the same
// cause isn't reported again as an empty list.
void CheckNicknames(ContentContext& context) {
    const std::string file = std::string(PVP::FakePlayerGenerator::NicknamesPath) + ".json";
    std::vector<std::string> names;
    try {
        names = nlohmann::json::parse(Files::Read(context.assets / file))
                    .at("NicknamesList")
                    .get<std::vector<std::string>>();
    } catch (const std::exception& fault) {
        context.Fault(file, "NicknamesList", fault.what(), "a list of nicknames");
        return;
    }
    if (names.empty()) context.Fault(file, "NicknamesList", "empty", "at least one nickname");
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (name.empty() || name.size() > LongestNickname)
            context.Fault(file, "NicknamesList", fmt::format("\"{}\"", name),
                          fmt::format("1 to {} characters", LongestNickname));
        // insert reports false for a name already in the set, so a name occurring three times
        // gives two faults.
        if (!seen.insert(name).second) context.Fault(file, "NicknamesList", name + " twice", "each nickname once");
    }
}

}  // namespace

namespace ContentRules {

void Tournaments(ContentContext& context) {
    const auto events = EventsByTournament(context);
    // A road tier's tournament opens with its league, which the road's own rules hold to the sets.
    std::map<const TournamentData*, int> roadEvents;
    // Road events without a tournament are skipped here, as they open nothing that could be
    // counted.
    for (const GameEvents::TRTournamentEventData* event : context.All<GameEvents::TRTournamentEventData>())
        if (event->Tournament()) ++roadEvents[event->Tournament()];
    for (const TournamentData* tournament : context.All<TournamentData>()) {
        const auto event = events.find(tournament);
        // The pack events add at most 1, because the map holds one event for each tournament.
        // Looking up roadEvents creates a zero for a tournament the road doesn't use. One pack
        // event and one road event make 2, which is reported.
        const int openers = (event == events.end() ? 0 : 1) + roadEvents[tournament];
        if (openers == 0)
            context.Fault(tournament, "(event)", "no event opens it", "one tournament event for each tournament");
        else if (openers > 1)
            context.Fault(tournament, "(event)", fmt::format("{} events open it", openers),
                          "one tournament event for each tournament");
        // Passing null for a tournament without a pack event switches off the test for locked sets
        // and leaves the rest of the match checks running.
        CheckMatches(context, *tournament, event == events.end() ? nullptr : &event->second->UnlockableAt());
    }
    std::vector<const PRTournamentEventData*> schedule;
    for (const auto& [tournament, event] : events) schedule.push_back(event);
    CheckSchedule(context, std::move(schedule));
    CheckNicknames(context);
}

}  // namespace ContentRules

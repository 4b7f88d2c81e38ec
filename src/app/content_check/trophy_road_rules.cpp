/*
 * Checks the trophy road from its leagues and tiers down to the battles it leads to. League data
 * is tested for rising trophy counts, reachable opening packs and a mix of tier kinds; the
 * settings are tested for a sound difficulty curve and a deck power range that the generator can
 * meet. The deck tests run real searches, so they reseed the shared random generator and must sit
 * between saving and restoring its state. They also need a valid power range, which is why they
 * come last.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "app/content_check/content_rules.h"
#include "battle/deck_generator/deck_generator.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/rewards/reward_kinds.h"
#include "core/design/game_design.h"
#include "core/services/random/random.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"

namespace {

using TournamentBattle::DeckGenerator;

// Each end of the deck power is tried on so many searches, each of its own seed.
constexpr uint64_t EndSeeds = 8;
// How near a generated deck must come to an end: a few points, or a few percent of a strong deck.
int Tolerance(int target) { return std::max(4, target * 3 / 100); }

// Samples the curve at 101 points, both ends included. Equal neighbours pass, so flat stretches
// are allowed. The first bad sample ends the check, or one dip could fill the report with a fault
// for every later step.
void CheckCurve(ContentContext& context, const TrophyRoadSettings& settings) {
    float previous = 0;
    for (int step = 0; step <= 100; ++step) {
        const float value = settings.difficultyCurve.Evaluate(static_cast<float>(step) / 100);
        if (value < 0 || value > 1 || (step > 0 && value < previous))
            return context.Fault(&settings, "difficultyCurve", fmt::format("{} at {}", value, step / 100.f),
                                 "a value from 0 to 1 that never falls");
        previous = value;
    }
}

// The search may draw any slack; the smallest leaves the fewest cards above its floor.
void CheckStrongestEnd(ContentContext& context, const TrophyRoadSettings& settings) {
    const int target = settings.deckPowerRange.max;
    // The average power of a card in the target deck, less a third of it. A target of 30 times the
    // deck size gives 30 - 10 = 20, so cards of power 20 or more count.
    const int floor = target / DeckGenerator::DeckSize - target / (3 * DeckGenerator::DeckSize);
    // A set of cards and not a count of entries: several strong entries of the same card fill one
    // place here.
    std::set<const CardData*> cards;
    for (const auto& entry : DeckGenerator::CatalogueEntries())
        if (entry.RealPower() >= floor) cards.insert(entry.cardData);
    if (cards.size() < static_cast<size_t>(DeckGenerator::DeckSize))
        context.Fault(&settings, "deckPowerRange.max",
                      fmt::format("{}: {} cards of power {} or more", target, cards.size(), floor),
                      fmt::format("at least {} such cards", DeckGenerator::DeckSize));
}

// Runs the generator for one target with seeds 1 to 8 and stops at the first miss, naming the seed
// so that the deck can be produced again. For a target of 200 the tolerance is 6: a deck of 194
// passes and one of 193 is reported. This overwrites the global random state, which the caller has
// to put back.
void CheckReached(ContentContext& context, const TrophyRoadSettings& settings, const char* field, int target) {
    for (uint64_t seed = 1; seed <= EndSeeds; ++seed) {
        Random::Seed(seed);
        try {
            const int power = DeckGenerator::CalculatePower(DeckGenerator::Generate(target, true));
            if (std::abs(power - target) > Tolerance(target))
                return context.Fault(&settings, field, fmt::format("{}: a deck of {} (seed {})", target, power, seed),
                                     fmt::format("decks within {} of it", Tolerance(target)));
        } catch (const std::exception& fault) {
            // A search that throws becomes a fault of its own, so the check goes on to the other
            // end of the range and the caller still reaches the restore.
            return context.Fault(&settings, field, fmt::format("{}: {}", target, fault.what()), "a deck");
        }
    }
}

bool IsGuid(const std::string& guid) {
    return guid.size() == 32 && std::ranges::all_of(guid, [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// Trophies come from matches alone: a tier paying them would move the player along the road it stands on.
bool PaysTrophies(const TrophyRoad::TrophyRoadLeagueTier& tier) {
    // Each cast depends on the one before and yields null when the kind doesn't match. A tier that
    // gives no reward, a reward that isn't currency and a currency other than Trophy thus all come
    // out as false.
    const auto* rewardTier = dynamic_cast<const TrophyRoad::GiveRewardTier*>(&tier);
    const auto* currency = rewardTier ? dynamic_cast<const CurrencyReward*>(rewardTier->Reward()) : nullptr;
    return currency && dynamic_cast<const Trophy*>(currency->GetCurrency());
}

void CheckTiers(ContentContext& context, const TrophyRoad::TrophyRoadLeagueData& league) {
    // Starts from the league's own requirement, so that even the first tier can't lie below the
    // point where the league begins.
    int previous = league.trophiesRequired;
    // Made anew for each league, so the same tier guid in two leagues is not reported here.
    // Malformed guids are reported once for their form and never enter the set.
    std::set<std::string> guids;
    for (const auto& tier : league.tiers) {
        if (!IsGuid(tier->guid))
            context.Fault(&league, "tiers.guid", tier->guid, "32 lower-case hexadecimal digits");
        else if (!guids.insert(tier->guid).second)
            context.Fault(&league, "tiers.guid", tier->guid, "each tier's guid once in its league");
        if (tier->trophiesRequired < previous)
            context.Fault(&league, "tiers.trophiesRequired", std::to_string(tier->trophiesRequired),
                          fmt::format("{} or more, rising through the league", previous));
        if (PaysTrophies(*tier)) context.Fault(&league, "tiers.reward", "Trophy", "a reward of anything but trophies");
        // Moves on even after a fault, so each tier is compared with its direct neighbour. For 10,
        // 5, 7 the 5 is reported and the 7 passes.
        previous = tier->trophiesRequired;
    }
}

// A league opens at a pack the player can reach: a pack of a pool of a set, and no earlier than the league below it.
void CheckUnlockPositions(ContentContext& context,
                          const std::vector<const TrophyRoad::TrophyRoadLeagueData*>& leagues) {
    // The nearest lower league that has a usable pool. Leagues skipped for lack of one don't
    // replace it, so the comparison reaches past them. The leagues must arrive sorted from lowest
    // to highest for this to mean anything.
    const TrophyRoad::TrophyRoadLeagueData* below = nullptr;
    std::set<const CardSet*> sets;
    for (const auto* league : leagues) {
        const PackId& opens = league->unlockedAt;
        if (!opens.packPool || !opens.packPool->set) {
            context.Fault(league, "unlockedAt.packPool", "none", "a pack pool of a card set");
            continue;
        }
        sets.insert(opens.packPool->set);
        // Pack indexes start at 0: a pool of 10 packs accepts 0 to 9.
        if (opens.packIndex < 0 || opens.packIndex >= opens.packPool->packsAmount)
            context.Fault(league, "unlockedAt.packIndex", std::to_string(opens.packIndex),
                          fmt::format("0 to {}, a pack of its pool", opens.packPool->packsAmount - 1));
        // Two leagues may open at the same position; a fault needs the higher one to open strictly
        // earlier.
        if (below && below->unlockedAt.packPool && opens < below->unlockedAt)
            context.Fault(league, "unlockedAt", opens.packPool->AssetName() + " " + std::to_string(opens.packIndex),
                          "no earlier than the league below it, " + below->AssetName());
        below = league;
    }
    const auto& all = GlobalData::Sets();
    if (sets.size() < all.size())
        context.Fault("ScriptableData/TrophyRoad", "unlockedAt", fmt::format("leagues in {} sets", sets.size()),
                      fmt::format("leagues opening in each of the {} sets", all.size()));
}

// The road offers every kind of milestone somewhere along it.
void CheckTierKinds(ContentContext& context, const std::vector<const TrophyRoad::TrophyRoadLeagueData*>& leagues) {
    bool reward = false, tournament = false, challenge = false;
    for (const auto* league : leagues)
        for (const auto& tier : league->tiers) {
            // The flags gather over all leagues, so a kind found once anywhere is enough. Each
            // kind that stays missing gives its own fault.
            reward |= dynamic_cast<const TrophyRoad::GiveRewardTier*>(tier.get()) != nullptr;
            tournament |= dynamic_cast<const TrophyRoad::TournamentTier*>(tier.get()) != nullptr;
            challenge |= dynamic_cast<const TrophyRoad::ChallengeLevelTier*>(tier.get()) != nullptr;
        }
    for (const auto& [found, kind] : {std::pair{reward, "GiveRewardTier"}, std::pair{tournament, "TournamentTier"},
                                      std::pair{challenge, "ChallengeLevelTier"}})
        if (!found)
            context.Fault("ScriptableData/TrophyRoad", "tiers", std::string("no ") + kind,
                          "reward, tournament and challenge-level tiers");
}

void CheckLeagues(ContentContext& context) {
    constexpr size_t LeaguesAtLeast = 5;
    const auto leagues = context.All<TrophyRoad::TrophyRoadLeagueData>();
    // Returning here is required: min_element on an empty list gives its end, which must not be
    // dereferenced below.
    if (leagues.empty()) return context.Fault("ScriptableData/TrophyRoad", "", "no league", "a first league");
    if (leagues.size() < LeaguesAtLeast)
        context.Fault("ScriptableData/TrophyRoad", "", fmt::format("{} leagues", leagues.size()),
                      fmt::format("at least {} leagues", LeaguesAtLeast));
    // Some league must start at 0 trophies, or a new player would stand below the whole road.
    const auto* first = *std::ranges::min_element(leagues, {}, &TrophyRoad::TrophyRoadLeagueData::trophiesRequired);
    if (first->trophiesRequired != 0)
        context.Fault(first, "trophiesRequired", std::to_string(first->trophiesRequired), "0 for the first league");
    for (const TrophyRoad::TrophyRoadLeagueData* league : leagues) CheckTiers(context, *league);
    std::vector<const TrophyRoad::TrophyRoadLeagueData*> ordered(leagues.begin(), leagues.end());
    std::ranges::sort(ordered, [](const auto* a, const auto* b) {
        // The name breaks ties between leagues with equal trophies. Without it their order, and
        // with it the league blamed by CheckUnlockPositions, could vary.
        return std::pair(a->trophiesRequired, a->AssetName()) < std::pair(b->trophiesRequired, b->AssetName());
    });
    CheckUnlockPositions(context, ordered);
    CheckTierKinds(context, ordered);
}

}  // namespace

void ContentRules::TrophyRoad(ContentContext& context) {
    const auto designs = context.All<GameDesign>();
    const TrophyRoadSettings* settings =
        designs.empty() ? nullptr : dynamic_cast<const TrophyRoadSettings*>(designs.front()->trophyRoadSettings);
    if (!settings)
        return context.Fault(std::string(GameDesign::ResourcePath) + ".json", "trophyRoadSettings", "null",
                             "the trophy road's settings");
    CheckLeagues(context);
    CheckCurve(context, *settings);
    // Equal ends are refused too. This return skips just the deck searches, as the leagues and the
    // curve have been checked by now.
    if (settings->deckPowerRange.min >= settings->deckPowerRange.max)
        return context.Fault(settings, "deckPowerRange",
                             fmt::format("{}..{}", settings->deckPowerRange.min, settings->deckPowerRange.max),
                             "a rising range");
    // The searches below must not shift the draws of the rules after this one.
    const Random::State state = Random::GetState();
    CheckStrongestEnd(context, *settings);
    CheckReached(context, *settings, "deckPowerRange.min", settings->deckPowerRange.min);
    CheckReached(context, *settings, "deckPowerRange.max", settings->deckPowerRange.max);
    // The returns inside the three checks leave those functions alone, so a reported fault still
    // leads to this restore.
    Random::SetState(state);
}

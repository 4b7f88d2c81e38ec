/*
 * Turns the catalogue into a deck near a target power. `Generate` expands cards into one entry per
 * upgrade level, keeps those with an ability and enough real power, and passes them to
 * `SimulatedAnnealing`. That draws a starting deck, exchanges one slot per round and returns the
 * closest deck it met. `IsChangeValid` screens both the starting draws and the exchanges for
 * repeated cards, until the draw allowance runs out. The number and order of random draws decide
 * what a seeded run yields, so an added or moved draw changes its decks.
 */
#include "battle/deck_generator/deck_generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/random.h"
#include "core/services/random/range.h"
#include "engine/data/resources.h"
#include "platform/log.h"

namespace TournamentBattle {

namespace {

constexpr const char* CardsFolder = "ScriptableData/Cards/";

// Rounds down for negative values too, where plain division rounds towards zero: -7 by 6 gives
// -((7 + 5) / 6) = -2, not -1. `by` must be positive.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

/// Promo cards and evolved stages are never generated.
std::vector<CardData*> GeneratableCards() {
    const CardRarityData* promo = GlobalData::PromoCardRarity();
    std::vector<CardData*> cards;
    for (CardData* card : Resources::LoadAll<CardData>(CardsFolder))
        if (card->rarity != promo && !card->IsEvolution()) cards.push_back(card);
    return cards;
}

// Also drops entries without a card, so code working on the result may use `cardData` unchecked.
std::vector<DeckCardData> WithAbility(const std::vector<DeckCardData>& entries) {
    std::vector<DeckCardData> kept;
    std::ranges::copy_if(entries, std::back_inserter(kept),
                         [](const DeckCardData& entry) { return entry.cardData && entry.cardData->ability; });
    return kept;
}

std::vector<DeckCardData> EntriesOf(const std::vector<CardData*>& cards) {
    std::vector<DeckCardData> entries;
    for (CardData* card : cards) {
        // The fully upgraded level is never generated.
        const int levels = std::max(card->NumberOfUpgrades(), 1);
        // A card with three upgrades yields levels 0, 1 and 2; one with none still yields level 0.
        for (int upgrades = 0; upgrades < levels; ++upgrades) entries.emplace_back(card, upgrades, nullptr);
    }
    return entries;
}

int Distance(int targetPower, int power) { return std::abs(targetPower - power); }

/// One exchange's entry: a valid one when the draws find it, else the last drawn.
const DeckCardData& DrawExchange(const std::vector<DeckCardData>& pool, const std::vector<DeckCardData>& deck,
                                 size_t slot) {
    // The pool must not be empty. At least one draw is made, so `drawn` is set by the end, and the
    // result refers into `pool`, which has to outlive its use.
    const DeckCardData* drawn = nullptr;
    for (int draw = 0; draw < DeckGenerator::DrawsAllowed; ++draw) {
        drawn = &pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
        // The slot's own entry counts as removed, so its card may come back at the same or another
        // level.
        if (DeckGenerator::IsChangeValid(deck, *drawn, &deck[slot])) break;
    }
    return *drawn;
}

void LogDeck(const std::vector<DeckCardData>& deck, int targetPower) {
    Log::Info("<color=#ebbd1a><b>Generating deck...</b></color>");
    for (const DeckCardData& entry : deck)
        Log::Info("{} {}(+{}) {} {}", entry.cardData->AssetName(), entry.cardData->IsEvolution() ? "EVO " : "",
                  entry.upgradesAmount, entry.PurePower(),
                  entry.cardData->ability ? entry.cardData->ability->AssetName() : "");
    Log::Info("<color=#ebbd1a><b>TotalPower: {}/{}</b></color>", DeckGenerator::CalculatePower(deck), targetPower);
}

}  // namespace

std::vector<DeckCardData> DeckGenerator::CatalogueEntries() { return EntriesOf(GeneratableCards()); }

std::vector<DeckCardData> DeckGenerator::Generate(int targetPower, bool skipDebug) {
    const std::vector<CardData*> cards = GeneratableCards();
    // For a target of 100 the average is 16 and the lowest slack 100 / 18 = 5. A slack of 5 sets
    // the real power floor at 11, one of 16 sets it at 0, so a larger slack widens the choice.
    const int average = FloorDiv(targetPower, DeckSize);
    const int lowest = FloorDiv(targetPower, 3 * DeckSize);
    const int slack = RangeInt(lowest, average + 1).RandomValue();
    Log::Info("Avg: {}, Range: [{}, {}], F: {}", average, lowest, average + 1, slack);

    // Entries without an ability can't fight, so they are no candidates at all.
    std::vector<DeckCardData> candidates;
    std::ranges::copy_if(WithAbility(EntriesOf(cards)), std::back_inserter(candidates),
                         [&](const DeckCardData& entry) { return entry.RealPower() >= average - slack; });
    Log::Info("Filtered cards: {}/{}", candidates.size(), cards.size());
    // Checked before the search, because `GenerateInitialDeck` would quietly return a shorter deck
    // instead of failing.
    if (candidates.size() < static_cast<size_t>(DeckSize))
        throw std::runtime_error(fmt::format("DeckGenerator error: not enough cards!!! {}", targetPower));

    std::vector<DeckCardData> deck =
        SimulatedAnnealing(candidates, DeckSize, targetPower, Iterations, InitialTemperature, CoolingRate);
    if (!skipDebug) LogDeck(deck, targetPower);
    return deck;
}

std::vector<DeckCardData> DeckGenerator::GenerateInitialDeck(const std::vector<DeckCardData>& cards, int deckSize) {
    std::vector<DeckCardData> pool = WithAbility(cards);
    // A negative size counts as 0, and the cap at the pool's size keeps the loop from drawing on
    // an emptied pool.
    const size_t size = std::min(static_cast<size_t>(std::max(deckSize, 0)), pool.size());
    std::vector<DeckCardData> deck;
    // One allowance for the whole deck: once it is spent every draw is taken.
    int draws = 0;
    while (deck.size() < size) {
        const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
        // The first 999 draws are checked and a refused one is drawn again; from the 1000th on
        // each draw is taken. Without that limit the loop would not end once only further levels
        // of cards already in the deck were left.
        if (++draws < DrawsAllowed && !IsChangeValid(deck, pool[index], nullptr)) continue;
        deck.push_back(pool[index]);
        // Only this entry leaves the pool. Other levels of the same card stay and are turned down
        // by the check above.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return deck;
}

std::vector<DeckCardData> DeckGenerator::SimulatedAnnealing(const std::vector<DeckCardData>& allCards, int deckSize,
                                                            int targetPower, int maxIterations,
                                                            float initialTemperature, float coolingRate) {
    // Exchanges draw from the same pool as the starting deck, so no fighter is swapped for a card without ability.
    const std::vector<DeckCardData> pool = WithAbility(allCards);
    std::vector<DeckCardData> current = GenerateInitialDeck(pool, deckSize);
    int power = CalculatePower(current);
    std::vector<DeckCardData> best = current;
    int bestPower = power;
    // With no slots there is nothing to exchange, and the index draw below needs at least one.
    if (current.empty()) return best;

    float temperature = initialTemperature;
    // Starting from 1000 and multiplied by 0.9 each round, the temperature falls below 1 after
    // about 66 rounds; from then on the search takes hardly any worse deck.
    for (int iteration = 0; iteration < maxIterations; ++iteration, temperature *= coolingRate) {
        std::vector<DeckCardData> candidate = current;
        // A short starting deck only ever has its own slots exchanged.
        const size_t slot = static_cast<size_t>(Random::Range(0, static_cast<int>(current.size())));
        candidate[slot] = DrawExchange(pool, current, slot);
        const int candidatePower = CalculatePower(candidate);

        const int newDistance = Distance(targetPower, candidatePower);
        const int currentDistance = Distance(targetPower, power);
        // A closer deck is taken outright, without using a random draw. One that is 10 further off
        // passes with a chance of exp(-10 / 1000), about 0.99, at temperature 1000, but only about
        // 0.00005 at temperature 1. An equal distance gives exp(0) = 1.
        const bool accepted =
            newDistance < currentDistance ||
            std::exp(static_cast<float>(currentDistance - newDistance) / temperature) > Random::Value();
        if (!accepted) continue;
        current = candidate;
        power = candidatePower;
        // `current` may drift away from the target, so the best deck is kept apart. Only a
        // strictly closer one replaces it, and the first of several equally close decks stays.
        if (newDistance < Distance(targetPower, bestPower)) {
            best = candidate;
            bestPower = candidatePower;
        }
    }
    return best;
}

int DeckGenerator::CalculatePower(const std::vector<DeckCardData>& deck) {
    return std::accumulate(deck.begin(), deck.end(), 0,
                           [](int sum, const DeckCardData& entry) { return sum + entry.RealPower(); });
}

// The removed entry is matched by card and level, the inserted one by card alone. In a deck of A+0
// and B+1, replacing A+0 by A+2 is valid, but replacing it by B+0 is not, since B stays. Only one
// matching entry is taken out, and from a copy, so the deck itself is unchanged.
bool DeckGenerator::IsChangeValid(const std::vector<DeckCardData>& deckCards, const DeckCardData& cardToInsert,
                                  const DeckCardData* cardToRemove) {
    std::vector<DeckCardData> remaining = deckCards;
    if (cardToRemove) {
        const auto same = [&](const DeckCardData& entry) {
            return entry.cardData == cardToRemove->cardData && entry.upgradesAmount == cardToRemove->upgradesAmount;
        };
        if (const auto found = std::ranges::find_if(remaining, same); found != remaining.end()) remaining.erase(found);
    }
    return std::ranges::none_of(remaining,
                                [&](const DeckCardData& entry) { return entry.cardData == cardToInsert.cardData; });
}

void DeckGenerator::CheckAlgorithm(const RangeInt& deckPowerRange) {
    const std::vector<CardData*> cards = GeneratableCards();
    const CollectionRules rules = CollectionRules::Current();
    // Both ends of the range are tested.
    for (int target = deckPowerRange.min; target <= deckPowerRange.max; ++target) {
        const int average = FloorDiv(target, DeckSize);
        // The smallest slack gives the highest floor and so the fewest cards; it comes first, and
        // a target that is too tight fails at once.
        for (int slack = FloorDiv(target, 3 * DeckSize); slack <= average; ++slack) {
            Log::Info("Avg: {}, Range: [{}, {}], F: {}", average, FloorDiv(target, 3 * DeckSize), average + 1, slack);
            // Counts each card once, at the level the current collection rules give it, whereas
            // `Generate` counts an entry for every level.
            const auto count = std::ranges::count_if(cards, [&](const CardData* card) {
                return card->GetRealPower(rules.GetCardUpgradesAmount(card)) >= average - slack;
            });
            Log::Info("Filtered cards: {}/{} (targetPower: {})", count, cards.size(), target);
            if (count < DeckSize) throw std::runtime_error(fmt::format("Not enough cards!!! {}", target));
        }
    }
}

}  // namespace TournamentBattle

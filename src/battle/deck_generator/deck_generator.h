#pragma once

#include <vector>

#include "battle/deck_card_data.h"

class RangeInt;

namespace TournamentBattle {

/// Builds opponent decks for the modes: six entries of six different catalogue cards (promo and evolved stages left
/// out, any upgrade level below a card's last) whose summed real power comes as close to a target as a short
/// simulated-annealing search brings it. It has no state: every call starts from the catalogue afresh and returns
/// new entries that the caller owns. Random draws come from the game's one generator, so a seeded run repeats.
/// Only entries whose card has an ability are ever drawn; fewer than six of them above the search's power floor is
/// the one failure, thrown as `std::runtime_error`.
class DeckGenerator {
public:
    static constexpr int DeckSize = 6;
    static constexpr int Iterations = 1000;
    static constexpr float InitialTemperature = 1000;
    static constexpr float CoolingRate = 0.9f;
    /// Draws allowed per exchange, and for the whole initial deck, before a draw is taken as it comes.
    static constexpr int DrawsAllowed = 1000;

    /// A new deck whose real power approaches `targetPower`; `skipDebug` leaves out the listing of the deck.
    static std::vector<DeckCardData> Generate(int targetPower, bool skipDebug);

    /// Every entry the catalogue offers, in load order: one per upgrade level below each card's last.
    static std::vector<DeckCardData> CatalogueEntries();
    /// The best deck met on the search: never further from the target than the deck it started from.
    static std::vector<DeckCardData> SimulatedAnnealing(const std::vector<DeckCardData>& allCards, int deckSize,
                                                        int targetPower, int maxIterations, float initialTemperature,
                                                        float coolingRate);
    /// A starting deck of different cards drawn from `cards`; shorter than `deckSize` when `cards` is.
    static std::vector<DeckCardData> GenerateInitialDeck(const std::vector<DeckCardData>& cards, int deckSize);
    static int CalculatePower(const std::vector<DeckCardData>& deck);
    /// Whether putting `cardToInsert` in place of `cardToRemove` (none: adding it) keeps every card once.
    static bool IsChangeValid(const std::vector<DeckCardData>& deckCards, const DeckCardData& cardToInsert,
                              const DeckCardData* cardToRemove);
    /// A designer's check: throws `std::runtime_error` at the first target power of the range for which some slack
    /// leaves fewer than six cards at the player's own upgrades above the floor.
    static void CheckAlgorithm(const RangeInt& deckPowerRange);
};

}  // namespace TournamentBattle

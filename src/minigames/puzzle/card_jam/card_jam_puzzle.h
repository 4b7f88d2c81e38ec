#pragma once

#include <algorithm>
#include <vector>

/// The rules of the card-jam table that know nothing of cards or screens, shared by the game and by the designers'
/// check: the order in which a level's copies are dealt, where a card lands in the bar, and a player who plays the
/// table sensibly from what shows (the front card of each column and the bar). Kinds are small integers. Randomness
/// comes from the global generator. Main thread only.
namespace CardJam {

/// Copies of a kind in a triple.
inline constexpr int MatchSize = 3;
/// A later level takes each card from this many of the copies next in line, so copies of a kind stay close.
inline constexpr int DrawWindow = 4;

/// Which of the `remaining` copies still to deal goes next: the first on an ordered (first-level) deal, else one of
/// the first `DrawWindow` at random.
int NextDealIndex(int remaining, bool ordered);

/// The slot a card of `kind` takes in a bar whose occupied slots, from the left, hold `bar`: right after the last
/// copy of its kind (the cards after it move one slot right), or the first free slot when the bar holds none.
template <class Kind>
int InsertIndex(const std::vector<Kind>& bar, const Kind& kind) {
    for (int i = static_cast<int>(bar.size()) - 1; i >= 0; --i)
        if (bar[static_cast<size_t>(i)] == kind) return i + 1;
    return static_cast<int>(bar.size());
}

/// A table of kinds: each column's cards with its front card first, and the bar.
struct Table {
    std::vector<std::vector<int>> columns;
    std::vector<int> bar;
    int slots = 0;

    /// Deals `kinds` triples, kind by kind, round the columns, with the draw of `NextDealIndex`.
    static Table Deal(int kinds, int columns, int slots, bool ordered);

    bool Won() const;
    /// Moves the front card of a column into the bar, where a third copy clears its triple. False, and nothing
    /// moves, when the column is empty or the bar is full.
    bool Take(int column);
};

/// The column a sensible player takes next. Every card lies in sight, the covered ones veiled, so a player can
/// plan: this one looks for a way to clear the whole table as it lies and takes its first card; finding none, it
/// takes the card with most copies in the bar. -1 when no column has a card.
int SensibleMove(const Table& table);

/// Plays the table with `SensibleMove` to its end; true when every card cleared, false when the bar jammed.
bool PlaySensibly(Table table);

}  // namespace CardJam

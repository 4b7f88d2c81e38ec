#include "minigames/puzzle/card_jam/card_jam_puzzle.h"

#include <set>

#include "core/services/random/random.h"

namespace CardJam {

int NextDealIndex(int remaining, bool ordered) {
    if (ordered || remaining <= 1) return 0;
    return Random::Range(0, std::min(DrawWindow, remaining));
}

Table Table::Deal(int kinds, int columns, int slots, bool ordered) {
    Table table;
    table.slots = slots;
    table.columns.resize(static_cast<size_t>(std::max(columns, 0)));
    if (table.columns.empty()) return table;
    std::vector<int> copies;
    for (int kind = 0; kind < kinds; ++kind) copies.insert(copies.end(), MatchSize, kind);
    for (size_t i = 0; !copies.empty(); ++i) {
        const auto next = copies.begin() + NextDealIndex(static_cast<int>(copies.size()), ordered);
        table.columns[i % table.columns.size()].push_back(*next);
        copies.erase(next);
    }
    return table;
}

bool Table::Won() const {
    return bar.empty() && std::ranges::all_of(columns, [](const auto& column) { return column.empty(); });
}

bool Table::Take(int column) {
    auto& cards = columns.at(static_cast<size_t>(column));
    if (cards.empty() || static_cast<int>(bar.size()) >= slots) return false;
    const int kind = cards.front();
    cards.erase(cards.begin());
    bar.insert(bar.begin() + InsertIndex(bar, kind), kind);
    if (std::ranges::count(bar, kind) >= MatchSize) std::erase(bar, kind);
    return true;
}

namespace {

/// Whether the table can still be cleared, trying columns left to right; `tried` holds the positions (the cards
/// left in each column, which fix the bar) already known to lead nowhere. `first` gets the first take of a way
/// through.
bool WayThrough(const Table& table, std::set<std::vector<size_t>>& tried, int* first) {
    if (table.Won()) return true;
    std::vector<size_t> position;
    for (const auto& column : table.columns) position.push_back(column.size());
    if (!tried.insert(position).second) return false;
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c) {
        Table next = table;
        if (!next.Take(c) || static_cast<int>(next.bar.size()) >= next.slots) continue;
        if (WayThrough(next, tried, nullptr)) {
            if (first) *first = c;
            return true;
        }
    }
    return false;
}

}  // namespace

int SensibleMove(const Table& table) {
    int move = -1;
    std::set<std::vector<size_t>> tried;
    if (WayThrough(table, tried, &move)) return move;
    // No way through: the card that clears or pairs with the bar, else the first there is.
    int best = -1, bestCopies = -1;
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c) {
        const auto& column = table.columns[static_cast<size_t>(c)];
        if (column.empty()) continue;
        const int copies = static_cast<int>(std::ranges::count(table.bar, column.front()));
        if (copies > bestCopies) best = c, bestCopies = copies;
    }
    return best;
}

bool PlaySensibly(Table table) {
    for (int move = SensibleMove(table); move >= 0; move = SensibleMove(table))
        if (!table.Take(move)) break;
    return table.Won();
}

}  // namespace CardJam

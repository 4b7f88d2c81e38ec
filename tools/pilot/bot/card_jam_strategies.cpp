#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "strategies.h"

// The card-jam table as a sensible player plays it. Every card lies in sight, the covered ones under a veil, so the
// player reads the whole table: the columns of cards, front card nearest, and the bar below them. A card is known
// by the number printed along its near edge, which copies share. Before each tap the player plans a way to clear
// the whole table as it lies (every card it takes must either clear a triple or leave a slot free) and taps the
// front card that way begins with. A tap that moves nothing (the first level's guide lets only its own card go)
// teaches it to try the next way.
namespace {

constexpr int MostCards = 48;
constexpr int MostSlots = 10;

struct SeenCard {
    std::string name;
    glm::vec2 at{0.f};
    bool covered = false;
    std::string number;
};

struct Board {
    std::vector<std::vector<const SeenCard*>> columns;  // front card first
    std::vector<std::string> bar;
    int slots = 0;
};

using Position = std::vector<size_t>;

/// Whether taking the front cards from `taken` on leaves a way to clear the table.
struct Planner {
    const Board& board;
    std::set<Position> deadEnds;

    /// The bar after the cards above `taken` have left their columns, or none when it would jam on the way.
    std::optional<std::map<std::string, int>> Bar(const Position& taken) const {
        std::map<std::string, int> bar;
        for (const std::string& number : board.bar) ++bar[number];
        int held = static_cast<int>(board.bar.size());
        for (size_t c = 0; c < taken.size(); ++c)
            for (size_t i = 0; i < taken[c]; ++i) {
                const std::string& number = board.columns[c][i]->number;
                if (++bar[number] == 3)
                    bar.erase(number), held -= 2;
                else
                    ++held;
            }
        if (held >= board.slots) return std::nullopt;
        return bar;
    }

    bool Clears(const Position& taken) {
        bool empty = true;
        for (size_t c = 0; c < taken.size(); ++c) empty = empty && taken[c] == board.columns[c].size();
        if (empty) return true;
        if (deadEnds.contains(taken)) return false;
        for (size_t c = 0; c < taken.size(); ++c) {
            if (taken[c] == board.columns[c].size()) continue;
            Position next = taken;
            ++next[c];
            if (Bar(next) && Clears(next)) return true;
        }
        deadEnds.insert(taken);
        return false;
    }
};

struct CardJamPlayer {
    std::string lastLook;
    std::set<std::string> refused;

    static std::vector<SeenCard> Look(BotPlayer& player, std::vector<glm::vec2>& slots) {
        std::vector<SeenCard> cards;
        for (int i = 0; i < MostCards; ++i) {
            const std::string name = "Card (" + std::to_string(i) + ")";
            if (const auto at = player.Where(name))
                cards.push_back({name, *at, player.Where(name + " Lock").has_value(), ""});
        }
        for (int i = 0; i < MostSlots; ++i)
            if (const auto at = player.Where("Slot (" + std::to_string(i) + ")")) slots.push_back(*at);
        // The number sits below a card's middle, on its near edge; no card lies over another.
        static const std::regex number(R"(\d{3}/\d{3})");
        for (const BotPlayer::SeenText& text : player.TextsOnScreen()) {
            if (!text.inWorld || !std::regex_match(text.text, number)) continue;
            SeenCard* nearest = nullptr;
            for (SeenCard& card : cards)
                if (card.at.y > text.at.y &&
                    (!nearest || glm::distance(card.at, text.at) < glm::distance(nearest->at, text.at)))
                    nearest = &card;
            if (nearest && nearest->number.empty()) nearest->number = text.text;
        }
        return cards;
    }

    /// Cards lying on a slot are in the bar, left to right; the others stand in columns, told apart by their x.
    static Board Read(const std::vector<SeenCard>& cards, const std::vector<glm::vec2>& slots) {
        Board board;
        board.slots = static_cast<int>(slots.size());
        if (slots.empty()) return board;
        const float slotGap = slots.size() > 1 ? std::abs(slots[1].x - slots[0].x) : 0.1f;
        std::vector<const SeenCard*> inBar, standing;
        for (const SeenCard& card : cards) {
            const bool onSlot = std::ranges::any_of(slots, [&](glm::vec2 slot) {
                return std::abs(slot.x - card.at.x) < slotGap / 2 && std::abs(slot.y - card.at.y) < slotGap;
            });
            (onSlot ? inBar : standing).push_back(&card);
        }
        std::ranges::sort(inBar, {}, [](const SeenCard* card) { return card->at.x; });
        for (const SeenCard* card : inBar) board.bar.push_back(card->number);
        std::ranges::sort(standing, {}, [](const SeenCard* card) { return card->at.x; });
        for (const SeenCard* card : standing) {
            if (board.columns.empty() || card->at.x - board.columns.back().front()->at.x > slotGap / 2)
                board.columns.emplace_back();
            board.columns.back().push_back(card);
        }
        for (auto& column : board.columns)
            std::ranges::sort(column, {}, [](const SeenCard* card) { return card->at.y; });
        return board;
    }

    /// The front cards worth taking, best first: those that begin a way through, then those that clear a triple.
    std::vector<const SeenCard*> Choices(const Board& board) const {
        Planner planner{board, {}};
        std::vector<const SeenCard*> through, rest;
        for (size_t c = 0; c < board.columns.size(); ++c) {
            const SeenCard* front = board.columns[c].front();
            if (front->covered || refused.contains(front->name)) continue;
            Position taken(board.columns.size(), 0);
            taken[c] = 1;
            (planner.Bar(taken) && planner.Clears(taken) ? through : rest).push_back(front);
        }
        // Without a way through, the card with most copies in the bar comes first.
        for (long copies = 2; copies >= 0; --copies)
            for (const SeenCard* card : rest)
                if (std::ranges::count(board.bar, card->number) == copies) through.push_back(card);
        return through;
    }

    static std::string Describe(const std::vector<SeenCard>& cards) {
        std::string look;
        for (const SeenCard& card : cards)
            look += card.name + (card.covered ? "v" : "") + card.number + std::to_string(int(card.at.x * 400)) + "," +
                    std::to_string(int(card.at.y * 400)) + ";";
        return look;
    }

    bool Play(BotPlayer& player) {
        if (player.State() != "CardJamGameState") {
            lastLook.clear();
            refused.clear();
            return false;
        }
        std::vector<glm::vec2> slots;
        const std::vector<SeenCard> cards = Look(player, slots);
        if (cards.empty() || slots.empty()) return false;
        // Cards on the move, or a triple flying off, read differently from one look to the next.
        const std::string look = Describe(cards);
        if (look != lastLook) {
            lastLook = look;
            player.Wait(0.25f);
            return true;
        }
        const Board board = Read(cards, slots);
        if (std::ranges::any_of(cards, [](const SeenCard& card) { return card.number.empty(); })) {
            player.Wait(0.3f);
            return true;
        }
        const std::vector<const SeenCard*> choices = Choices(board);
        if (choices.empty()) {
            refused.clear();
            player.Wait(0.3f);
            return true;
        }
        const SeenCard& card = *choices.front();
        player.Tap(card.at);
        player.Wait(0.5f);
        const auto now = player.Where(card.name);
        if (now && glm::distance(*now, card.at) < 0.005f) {
            refused.insert(card.name);
        } else {
            refused.clear();
        }
        lastLook.clear();
        return true;
    }
};

}  // namespace

void AddCardJamStrategies(BotStrategies& strategies) {
    auto cardJam = std::make_shared<CardJamPlayer>();
    strategies.push_back({"card jam: plan the taps", [cardJam](BotPlayer& player) { return cardJam->Play(player); }});
}

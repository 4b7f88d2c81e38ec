#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "strategies.h"

// The sort table as a sensible player plays it: it reads each stack from what shows, the top card whole and the
// strip along the near edge of every card below it, where a card's number is printed; cards showing one number are
// copies. Stacks and cards are found by their names, and each card is known by the number printed on it. It joins equal
// tops, then uncovers a card that matches a top elsewhere, and otherwise puts a run aside (on an empty stack first);
// from a look it has seen before it makes the next move in that order, never the same one twice.
namespace {

constexpr int MostStacks = 16;
constexpr int MostCards = 96;

struct SeenStack {
    std::string name;
    glm::vec2 at{0.f};
    std::vector<std::string> cards;  // the top card first
    glm::vec2 top{0.f};              // where its top card shows, or its empty tray

    int Run() const {
        int run = 0;
        while (run < static_cast<int>(cards.size()) && cards[run] == cards.front()) ++run;
        return run;
    }
    int Beneath() const { return static_cast<int>(cards.size()) - Run(); }
    std::string Top() const { return cards.empty() ? "" : cards.front(); }
};

struct SortPlayer {
    std::string lastFrom, lastTo;
    std::string lastLook;
    /// Each look of this level with a move made from it.
    std::set<std::string> tried;

    /// The stack a card stands on: its column is the nearest in x, and within the column it is the stack whose
    /// base is highest on the screen without being above the card, as a stack rises up the screen.
    static size_t StackOf(const std::vector<SeenStack>& stacks, glm::vec2 card) {
        float column = 1e9f;
        for (const SeenStack& stack : stacks) column = std::min(column, std::abs(stack.at.x - card.x));
        std::optional<size_t> best;
        for (size_t i = 0; i < stacks.size(); ++i) {
            if (std::abs(stacks[i].at.x - card.x) > column + 0.01f || stacks[i].at.y > card.y + 0.005f) continue;
            if (!best || stacks[i].at.y > stacks[*best].at.y) best = i;
        }
        if (best) return *best;
        size_t nearest = 0;
        for (size_t i = 1; i < stacks.size(); ++i)
            if (glm::distance(card, stacks[i].at) < glm::distance(card, stacks[nearest].at)) nearest = i;
        return nearest;
    }

    static std::vector<SeenStack> Look(BotPlayer& player) {
        std::vector<SeenStack> stacks;
        for (int i = 0; i < MostStacks; ++i) {
            const std::string name = "Stack (" + std::to_string(i) + ")";
            if (const auto at = player.Where(name)) stacks.push_back({name, *at, {}, *at});
        }
        if (stacks.empty()) return stacks;
        std::vector<glm::vec2> cards;
        for (int i = 0; i < MostCards; ++i)
            if (const auto at = player.Where("Card (" + std::to_string(i) + ")")) cards.push_back(*at);
        static const std::regex number(R"(\d{3}/\d{3})");
        std::vector<BotPlayer::SeenText> numbers;
        for (const BotPlayer::SeenText& text : player.TextsOnScreen())
            if (text.inWorld && std::regex_match(text.text, number)) numbers.push_back(text);
        if (cards.empty() || numbers.empty()) return stacks;
        // Each card stands on the stack below it; its number is printed at its near edge, at the same offset from
        // every card of one stack. The stack's lowest number, just below its lowest card, gives that offset.
        // Stacks of one row share a height on the screen; those of one column lean together with the perspective,
        // so a column is told by an x nearer than half the row's spacing.
        glm::vec2 spacing{1.f, 1.f};
        for (const SeenStack& a : stacks)
            for (const SeenStack& b : stacks) {
                const glm::vec2 d = glm::abs(a.at - b.at);
                if (d.x > 0.01f && d.y < 0.01f) spacing.x = std::min(spacing.x, d.x);
            }
        for (const SeenStack& a : stacks)
            for (const SeenStack& b : stacks) {
                const glm::vec2 d = glm::abs(a.at - b.at);
                if (d.y > 0.01f && d.x < spacing.x / 2) spacing.y = std::min(spacing.y, d.y);
            }
        std::vector<std::vector<glm::vec2>> onStack(stacks.size());
        for (glm::vec2 card : cards) onStack[StackOf(stacks, card)].push_back(card);
        for (size_t s = 0; s < stacks.size(); ++s) {
            auto& own = onStack[s];
            if (own.empty()) continue;
            std::ranges::sort(own, [](glm::vec2 a, glm::vec2 b) { return a.y > b.y; });
            const glm::vec2 lowestCard = own.back();
            std::optional<glm::vec2> lowestNumber;
            for (const BotPlayer::SeenText& text : numbers)
                if (std::abs(text.at.x - lowestCard.x) < spacing.x / 2 && text.at.y < lowestCard.y &&
                    text.at.y > lowestCard.y - spacing.y / 2 && (!lowestNumber || text.at.y < lowestNumber->y))
                    lowestNumber = text.at;
            if (!lowestNumber) continue;
            const glm::vec2 printed = *lowestNumber - lowestCard;
            // Towards its far edge, which a tall stack in front leaves in sight.
            stacks[s].top = own.front() + glm::vec2(0, -printed.y * 0.7f);
            for (glm::vec2 card : own) {
                const auto found = std::ranges::min_element(
                    numbers, {}, [&](const BotPlayer::SeenText& t) { return glm::distance(t.at, card + printed); });
                stacks[s].cards.push_back(found->text);
            }
        }
        return stacks;
    }

    static std::string Describe(const std::vector<SeenStack>& stacks) {
        std::string look;
        for (const SeenStack& stack : stacks) {
            for (const std::string& card : stack.cards) look += card + ",";
            look += "|";
        }
        return look;
    }

    bool Play(BotPlayer& player) {
        if (player.State() != "SortGameState") {
            lastLook.clear();
            tried.clear();
            return false;
        }
        const std::vector<SeenStack> stacks = Look(player);
        if (stacks.empty()) return false;
        // Cards in flight or vanishing read differently from one look to the next: wait for the table to settle.
        const std::string look = Describe(stacks);
        if (look != lastLook) {
            lastLook = look;
            player.Wait(0.3f);
            return true;
        }
        const auto move = Choose(stacks, look);
        if (!move) {
            player.Wait(0.3f);
            return true;
        }
        const auto& [from, to] = *move;
        lastFrom = from->name, lastTo = to->name;
        // A player taps the top card it sees, not the foot of the stack, which a tall stack in front may hide.
        player.Tap(from->top);
        player.Wait(0.25f);
        player.Tap(to->top);
        player.Wait(0.7f);
        lastLook.clear();
        return true;
    }

    bool Undoes(const SeenStack& from, const SeenStack& to) const { return from.name == lastTo && to.name == lastFrom; }

    using Move = std::pair<const SeenStack*, const SeenStack*>;

    /// The moves worth making, best first: joining equal tops (the run that uncovers most goes onto the other), then
    /// putting aside a run that hides a card matching a top elsewhere, then the stack with most beneath its run onto
    /// an empty stack, or the lowest other stack.
    std::vector<Move> Candidates(const std::vector<SeenStack>& stacks) const {
        std::vector<const SeenStack*> full, empty;
        for (const SeenStack& stack : stacks) (stack.cards.empty() ? empty : full).push_back(&stack);
        std::vector<Move> moves;
        if (full.empty()) return moves;
        for (const SeenStack* a : full)
            for (const SeenStack* b : full)
                if (a != b && a->Top() == b->Top() && a->Beneath() >= b->Beneath()) moves.emplace_back(a, b);
        for (const SeenStack* a : full) {
            if (!a->Beneath()) continue;
            const std::string below = a->cards[static_cast<size_t>(a->Run())];
            for (const SeenStack* c : full)
                if (c != a && c->Top() == below) {
                    for (const SeenStack* b : empty) moves.emplace_back(a, b);
                    for (const SeenStack* b : full)
                        if (b != a && b != c && !Undoes(*a, *b)) moves.emplace_back(a, b);
                }
        }
        std::vector<const SeenStack*> sources = full;
        // Ties keep the stacks' own order: the pointers follow it.
        std::ranges::sort(sources, [](const SeenStack* a, const SeenStack* b) {
            return a->Beneath() > b->Beneath() || (a->Beneath() == b->Beneath() && a < b);
        });
        for (const SeenStack* source : sources) {
            std::vector<const SeenStack*> targets = empty.empty() ? full : empty;
            std::ranges::sort(targets, [](const SeenStack* a, const SeenStack* b) {
                return a->cards.size() < b->cards.size() || (a->cards.size() == b->cards.size() && a < b);
            });
            for (const SeenStack* b : targets)
                if (b != source && !Undoes(*source, *b)) moves.emplace_back(source, b);
        }
        return moves;
    }

    /// The best move not yet made from this very look. A table that comes back to a look it showed before (a tap
    /// that took a card from a stack other than the one meant, say, and the move that undid it) is met with the
    /// next move instead, so the bot never goes round the same moves for ever.
    std::optional<Move> Choose(const std::vector<SeenStack>& stacks, const std::string& look) {
        for (const Move& move : Candidates(stacks)) {
            const std::string key = look + move.first->name + ">" + move.second->name;
            if (tried.insert(key).second) return move;
        }
        return std::nullopt;
    }
};

}  // namespace

void AddSortStrategies(BotStrategies& strategies) {
    auto sort = std::make_shared<SortPlayer>();
    strategies.push_back({"sort: move runs", [sort](BotPlayer& player) { return sort->Play(player); }});
}

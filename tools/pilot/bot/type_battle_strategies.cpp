#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "strategies.h"

// The type-matchup battle as a player learns it. Each card shows its type on its badge (the badge is named by its
// card and type); the opponent's card lands on its place in the middle. On the player's turn the player answers
// with a card whose type is known to beat the opponent's, else with one not yet known to lose against it, and
// remembers what happened: a card that stays on its place and vanishes won, one that bounces back lost. Only what is
// on the screen is used: cards, badges and places by their names.
namespace {

constexpr int MostCards = 6;
constexpr const char* Types[] = {"Ember", "Tide", "Leaf", "Spark", "Frost", "Shade"};
/// How near its place a played card lies, as a share of the screen.
constexpr float OnPlace = 0.05f;

struct SeenCard {
    std::string name;
    glm::vec2 at{0.f};
    std::string type;
};

struct TypeBattlePlayer {
    /// What is known of a type against another: true beats, false does not.
    std::map<std::pair<std::string, std::string>, bool> known;
    std::string lastLook;

    static std::optional<SeenCard> Card(BotPlayer& player, const std::string& name) {
        const std::optional<glm::vec2> at = player.Where(name);
        if (!at) return std::nullopt;
        for (const char* type : Types)
            if (player.Where(name + " " + type)) return SeenCard{name, *at, type};
        return SeenCard{name, *at, ""};
    }

    static std::vector<SeenCard> Hand(BotPlayer& player, const std::string& prefix) {
        std::vector<SeenCard> cards;
        for (int i = 0; i < MostCards; ++i)
            if (auto card = Card(player, prefix + std::to_string(i) + ")")) cards.push_back(*card);
        return cards;
    }

    static std::optional<SeenCard> Placed(const std::vector<SeenCard>& cards, std::optional<glm::vec2> place) {
        if (!place) return std::nullopt;
        for (const SeenCard& card : cards)
            if (glm::distance(card.at, *place) < OnPlace) return card;
        return std::nullopt;
    }

    static std::string Describe(const std::vector<SeenCard>& cards) {
        std::string look;
        for (const SeenCard& card : cards)
            look += card.name + card.type + std::to_string(int(card.at.x * 400)) + "," +
                    std::to_string(int(card.at.y * 400));
        return look;
    }

    /// The answer to try: a known winner, else one not known to lose.
    const SeenCard* Choose(const std::vector<SeenCard>& hand, const std::string& theirs) const {
        const SeenCard* untried = nullptr;
        for (const SeenCard& card : hand) {
            const auto found = known.find({card.type, theirs});
            if (found != known.end() && found->second) return &card;
            if (found == known.end() && !untried) untried = &card;
        }
        return untried;
    }

    bool Play(BotPlayer& player) {
        if (player.State() != "BattleGameState") return false;
        const std::vector<SeenCard> mine = Hand(player, "Card (");
        const std::vector<SeenCard> theirs = Hand(player, "Opponent Card (");
        // Cards being dealt or flying read differently from one look to the next.
        const std::string look = Describe(mine) + Describe(theirs);
        if (look != lastLook) {
            lastLook = look;
            player.Wait(0.2f);
            return true;
        }
        const std::optional<SeenCard> opponent = Placed(theirs, player.Where("Opponent Hand Place"));
        if (!opponent || opponent->type.empty() || Placed(mine, player.Where("Player Hand Place"))) return false;
        std::vector<SeenCard> hand;
        for (const SeenCard& card : mine)
            if (!card.type.empty()) hand.push_back(card);
        const SeenCard* answer = Choose(hand, opponent->type);
        if (!answer) {
            // Everything seemed to lose: what was learned must be stale; start learning again.
            known.clear();
            return false;
        }
        const SeenCard played = *answer;
        player.Tap(played.at);
        // Its flight, then the strike or the bounce back.
        player.Wait(2.4f);
        const std::optional<glm::vec2> back = player.Where(played.name);
        // A winner strikes and is gone; a loser comes back to where it was.
        const bool returned = back && glm::distance(*back, played.at) < OnPlace * 2;
        if (!back)
            known[{played.type, opponent->type}] = true;
        else if (returned)
            known[{played.type, opponent->type}] = false;
        lastLook.clear();
        return true;
    }
};

}  // namespace

void AddTypeBattleStrategies(BotStrategies& strategies) {
    auto battle = std::make_shared<TypeBattlePlayer>();
    strategies.push_back({"type battle: answer by type", [battle](BotPlayer& player) { return battle->Play(player); }});
}

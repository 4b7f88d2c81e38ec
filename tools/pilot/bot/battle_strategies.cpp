#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "strategies.h"

// The battle as a sensible player fights it: on its turn it reads the power printed on every card it can see, picks
// its strongest card, and attacks the strongest opponent card that card beats outright, or else the weakest one, so
// it trades up and never throws a card away for nothing. While the tutorial guides it, it taps where the hand
// points, and anywhere when a message only asks to go on. Only what shows is used: the cards by their names, the
// powers by the numbers on their faces, the turn by its banner.
namespace {

constexpr int DeckSize = 6;

struct SeenCard {
    glm::vec2 at{0.f};
    int power = -1;
};

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The cards of one side that lie on the cloth, with the power on each face: the number printed nearest the
/// card's power seal, at its lower right.
std::vector<SeenCard> Side(BotPlayer& player, const char* prefix, const std::vector<BotPlayer::SeenText>& texts) {
    std::vector<SeenCard> cards;
    for (int i = 1; i <= DeckSize; ++i)
        if (const auto at = player.Where(std::string(prefix) + std::to_string(i))) cards.push_back({*at});
    for (SeenCard& card : cards) {
        float best = 0.05f;
        for (const BotPlayer::SeenText& text : texts) {
            const std::optional<int> power = Number(text.text);
            if (!text.inWorld || !power) continue;
            const glm::vec2 seal = card.at + glm::vec2(0.07f, -0.02f);
            const float distance = glm::length(text.at - seal);
            if (distance < best) best = distance, card.power = *power;
        }
    }
    // Piles show their cards face down: no power reads there.
    std::erase_if(cards, [](const SeenCard& card) { return card.power < 0; });
    return cards;
}

bool InBattle(BotPlayer& player) { return player.State().find("TournamentBattleState") != std::string::npos; }

bool FollowTutorial(BotPlayer& player) {
    if (!InBattle(player) || !player.Where("Battle Tutorial Message")) return false;
    if (const auto hand = player.Where("Hand")) {
        player.Tap(*hand);
    } else {
        player.Tap({0.5f, 0.5f});
    }
    player.Wait(0.4f);
    return true;
}

bool Attack(BotPlayer& player) {
    // A frozen card does not rise when tapped and the turn goes on waiting: each new try within one turn takes the
    // next strongest card.
    static size_t tries = 0;
    if (!InBattle(player) || !ShowsSaying(player, Sayings::YourTurn)) {
        tries = 0;
        return false;
    }
    const std::vector<BotPlayer::SeenText> texts = player.TextsOnScreen();
    std::vector<SeenCard> mine = Side(player, "PlayerCard", texts);
    const std::vector<SeenCard> theirs = Side(player, "OpponentCard", texts);
    if (mine.empty() || theirs.empty()) return false;
    std::ranges::sort(mine, [](const SeenCard& a, const SeenCard& b) {
        return a.power > b.power || (a.power == b.power && a.at.x < b.at.x);
    });
    const SeenCard& attacker = mine[tries++ % mine.size()];
    const SeenCard* target = nullptr;
    for (const SeenCard& card : theirs)
        if (card.power < attacker.power && (!target || card.power > target->power)) target = &card;
    if (!target) target = &*std::ranges::min_element(theirs, {}, &SeenCard::power);
    player.Tap(attacker.at);
    player.Wait(0.6f);
    player.Tap(target->at);
    player.Wait(1.5f);
    return true;
}

}  // namespace

void AddBattleStrategies(BotStrategies& strategies) {
    strategies.push_back({"battle tutorial", FollowTutorial});
    strategies.push_back({"battle attack", Attack});
}

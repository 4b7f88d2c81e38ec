#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "strategies.h"

// The memory table as a player with a good memory plays it: every card seen face up is remembered by what its face
// reads; a known pair is turned at once, the twin of a card just turned is turned if it was seen, and otherwise an
// unseen card is tried. Only what shows on the screen is used: cards are found by their names and faces by their
// texts, and nothing is known of a face it has not seen.
namespace {

struct SeenCard {
    std::string name;
    glm::vec2 at{0.f};
    std::string face;  // what its face reads now; empty while it lies face down
};

constexpr int MostCards = 32;
/// Two faces show one card when every word of one is on the other and they share at least this many: the words at a
/// face's edge may be cut off by the screen's edge. Cards of one colour often share their power, rarity and ability,
/// so shared words alone do not tell two cards apart; their names and numbers do.
constexpr int SameCardWords = 3;

std::vector<std::string> Words(const std::string& face) {
    std::vector<std::string> words;
    for (size_t at = 0, bar; (bar = face.find('|', at)) != std::string::npos; at = bar + 1)
        words.push_back(face.substr(at, bar - at));
    return words;
}

bool SameCard(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::vector<std::string> shorter = Words(a), longer = Words(b);
    if (shorter.size() > longer.size()) std::swap(shorter, longer);
    const auto onBoth = [&](const std::string& w) { return std::ranges::count(longer, w) > 0; };
    return std::ranges::all_of(shorter, onBoth) && shorter.size() >= std::min<size_t>(SameCardWords, longer.size());
}

/// How far from a card's centre its face's words may lie: a little under half the gap to the nearest cards.
glm::vec2 FaceReach(const std::vector<SeenCard>& cards) {
    glm::vec2 gap{1.f, 1.f};
    for (const SeenCard& a : cards)
        for (const SeenCard& b : cards) {
            const glm::vec2 d = glm::abs(a.at - b.at);
            if (d.x > 0.01f && d.y < 0.02f) gap.x = std::min(gap.x, d.x);
            if (d.y > 0.01f && d.x < 0.02f) gap.y = std::min(gap.y, d.y);
        }
    return glm::min(gap, glm::vec2(0.5f)) * 0.48f;
}

struct MemoryPlayer {
    std::map<std::string, std::string> remembered;  // card name -> its face
    std::map<std::string, std::string> lastLook;    // card name -> what its face read at the previous look
    int patience = 0;                               // looks in a row with two faces or more up
    int stuckTaps = 0;

    std::vector<SeenCard> Look(BotPlayer& player) const {
        std::vector<SeenCard> cards;
        for (int i = 0; i < MostCards; ++i) {
            const std::string name = "Card (" + std::to_string(i) + ")";
            if (const auto at = player.Where(name)) cards.push_back({name, *at, ""});
        }
        if (cards.empty()) return cards;
        const glm::vec2 reach = FaceReach(cards);
        std::map<size_t, std::vector<std::string>> words;
        for (const BotPlayer::SeenText& text : player.TextsOnScreen()) {
            // Faces are printed on the cards; the overlay's words (a gain's "+4") float above them.
            if (!text.inWorld) continue;
            size_t nearest = 0;
            float best = 1e9f;
            for (size_t i = 0; i < cards.size(); ++i) {
                const glm::vec2 d = glm::abs(text.at - cards[i].at);
                if (d.x > reach.x || d.y > reach.y) continue;
                const float distance = glm::length(d);
                if (distance < best) best = distance, nearest = i;
            }
            if (best < 1e9f) words[nearest].push_back(text.text);
        }
        for (auto& [index, texts] : words) {
            std::ranges::sort(texts);
            for (const std::string& text : texts) cards[index].face += text + "|";
        }
        return cards;
    }

    std::optional<SeenCard> Remembered(const std::vector<SeenCard>& cards, const std::string& face,
                                       const std::string& other) const {
        for (const SeenCard& card : cards)
            if (card.face.empty() && card.name != other) {
                const auto found = remembered.find(card.name);
                if (found != remembered.end() && SameCard(found->second, face)) return card;
            }
        return std::nullopt;
    }

    bool Play(BotPlayer& player) {
        if (player.State() != "MemoryGameState") {
            remembered.clear();
            lastLook.clear();
            return false;
        }
        const std::vector<SeenCard> cards = Look(player);
        if (cards.empty()) {
            remembered.clear();
            lastLook.clear();
            return false;
        }
        // A face is remembered once it reads the same at two looks in a row: a pair flying off to merge passes over
        // other cards for a moment, and what it shows there is not theirs.
        std::vector<const SeenCard*> up;
        std::map<std::string, std::string> look;
        for (const SeenCard& card : cards) {
            if (card.face.empty()) continue;
            look[card.name] = card.face;
            if (lastLook[card.name] == card.face) remembered[card.name] = card.face;
            up.push_back(&card);
        }
        lastLook = std::move(look);
        // While the deal shows the faces, or a pair is still resolving, there is only looking to do. Faces that stay
        // up for seconds on end belong to cards left standing half turned: the game has them face down, so a tap
        // turns one over properly (a tap on a card that is really up does nothing).
        patience = up.size() >= 2 ? patience + 1 : 0;
        if (up.size() >= 2 && patience < 40) {
            player.Wait(0.2f);
            return true;
        }
        if (up.size() >= 2) {
            patience = 0;
            return Turn(player, *up[static_cast<size_t>(stuckTaps++) % up.size()]);
        }
        if (up.size() == 1) {
            const auto twin = Remembered(cards, up.front()->face, up.front()->name);
            return Turn(player, twin ? *twin : Unseen(cards));
        }
        for (const SeenCard& card : cards) {
            if (!card.face.empty() || !remembered.contains(card.name)) continue;
            if (const auto twin = Remembered(cards, remembered[card.name], card.name)) {
                Turn(player, card);
                return Turn(player, *twin);
            }
        }
        return Turn(player, Unseen(cards));
    }

    std::optional<SeenCard> Unseen(const std::vector<SeenCard>& cards) const {
        for (const SeenCard& card : cards)
            if (card.face.empty() && !remembered.contains(card.name)) return card;
        return std::nullopt;
    }

    static bool Turn(BotPlayer& player, const std::optional<SeenCard>& card) {
        if (!card) {
            player.Wait(0.2f);
            return true;
        }
        player.Tap(card->at);
        // Long enough for the card to turn over and show its face.
        player.Wait(0.6f);
        return true;
    }
};

}  // namespace

void AddMemoryStrategies(BotStrategies& strategies) {
    auto memory = std::make_shared<MemoryPlayer>();
    strategies.push_back({"memory: turn cards", [memory](BotPlayer& player) { return memory->Play(player); }});
}

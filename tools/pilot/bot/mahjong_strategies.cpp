#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "strategies.h"

// The mahjong heap as a player plays it: only the cards without the dark veil of a card lying on them can be taken,
// and three of them that show the same card are tapped one after another. A card's face is what its printed words
// read; two faces show one card when they share most of their words. A tap that drops the picks teaches the bot that
// the two cards differ, so a face misread through an overlap is not tried again.
namespace {

constexpr int MostCards = 48;
constexpr int SameCardWords = 3;

struct HeapCard {
    std::string name;
    glm::vec2 at{0.f};
    bool free = false;
    bool picked = false;
    std::vector<std::string> words;
};

bool SameCard(const HeapCard& a, const HeapCard& b) {
    if (a.words.empty() || b.words.empty()) return false;
    const auto shared =
        std::ranges::count_if(a.words, [&](const std::string& w) { return std::ranges::count(b.words, w); });
    return shared >= std::min<long>(SameCardWords, static_cast<long>(std::min(a.words.size(), b.words.size())));
}

/// Half a card's size on the screen, from the spacing of neighbours side by side on one layer: a card and a gap apart
/// (6.3 + 1 units). Cards of other layers share a screen row only when stacked right on one another, and then lie
/// just a little apart. The depth follows from a card's shape on the portrait screen, seen almost from above.
std::optional<glm::vec2> HalfCard(const std::vector<HeapCard>& cards) {
    constexpr float Row = 0.003f, Stacked = 0.03f;
    constexpr float ScreenAspect = 1080.f / 2340.f, Foreshortening = 0.96f;
    float gap = 1e9f;
    for (const HeapCard& a : cards)
        for (const HeapCard& b : cards)
            if (std::abs(a.at.y - b.at.y) < Row && std::abs(a.at.x - b.at.x) > Stacked)
                gap = std::min(gap, std::abs(a.at.x - b.at.x));
    if (gap > 1e8f) return std::nullopt;
    const float halfWidth = gap * 6.3f / 7.3f / 2;
    return glm::vec2(halfWidth, halfWidth * 8.8f / 6.3f * ScreenAspect * Foreshortening);
}

std::vector<HeapCard> Look(BotPlayer& player, glm::vec2& half, float reach = 1) {
    std::vector<HeapCard> cards;
    for (int i = 0; i < MostCards; ++i) {
        const std::string name = "Card (" + std::to_string(i) + ")";
        const auto at = player.Where(name);
        if (!at) continue;
        cards.push_back({name, *at, !player.Where(name + " Lock"), player.Where(name + " Picked").has_value(), {}});
    }
    // Free cards lie on top and never on one another, so what is printed within one is read as its face; the words
    // of a card hidden beneath it add only noise, which a dropped pick then teaches away.
    // The last few cards may lie in no common row: the size seen before holds, as the camera stays put in a level.
    if (const auto seen = HalfCard(cards)) half = *seen;
    // A word goes to the nearest free card it lies within: the size measured from a row may be far too large once
    // the last cards lie apart, and each card's words then still lie nearest its own centre.
    for (const BotPlayer::SeenText& text : player.TextsOnScreen()) {
        if (!text.inWorld) continue;
        HeapCard* nearest = nullptr;
        for (HeapCard& card : cards) {
            const glm::vec2 d = glm::abs(text.at - card.at);
            if (card.free && d.x <= half.x * reach && d.y <= half.y * reach &&
                (!nearest || glm::distance(text.at, card.at) < glm::distance(text.at, nearest->at)))
                nearest = &card;
        }
        if (nearest) nearest->words.push_back(text.text);
    }
    return cards;
}

struct MahjongPlayer {
    std::set<std::pair<std::string, std::string>> different;
    size_t lastCount = 0;
    glm::vec2 half{0.08f, 0.05f};
    std::map<std::string, glm::vec2> lastSeen;

    bool Moving(const std::vector<HeapCard>& cards) {
        constexpr float Still = 0.002f;
        bool moving = false;
        std::map<std::string, glm::vec2> now;
        for (const HeapCard& card : cards) {
            const auto before = lastSeen.find(card.name);
            if (before == lastSeen.end() || glm::distance(before->second, card.at) > Still) moving = true;
            now[card.name] = card.at;
        }
        lastSeen = std::move(now);
        return moving;
    }

    bool Differ(const HeapCard& a, const HeapCard& b) const {
        return different.contains({a.name, b.name}) || different.contains({b.name, a.name});
    }

    /// Three free cards that seem to show one card, the picks first.
    std::vector<const HeapCard*> Triple(const std::vector<HeapCard>& cards) const {
        std::vector<const HeapCard*> free;
        for (const bool picked : {true, false})
            for (const HeapCard& card : cards)
                if (card.free && card.picked == picked) free.push_back(&card);
        for (const HeapCard* first : free) {
            std::vector<const HeapCard*> group{first};
            for (const HeapCard* other : free)
                if (other != first && SameCard(*first, *other) &&
                    std::ranges::none_of(group, [&](const HeapCard* g) { return Differ(*g, *other); }))
                    group.push_back(other);
            if (group.size() >= 3) return {group.begin(), group.begin() + 3};
        }
        return {};
    }

    bool Play(BotPlayer& player) {
        if (player.State() != "MahjongGameState") {
            different.clear();
            return false;
        }
        const std::vector<HeapCard> cards = Look(player, half);
        // A new deal reuses the names.
        if (cards.size() > lastCount) different.clear();
        lastCount = cards.size();
        if (cards.empty()) return false;
        // While the camera still frames the heap, or cards still settle, the places seen now are not where they lie.
        if (Moving(cards)) {
            player.Wait(0.2f);
            return true;
        }
        std::vector<const HeapCard*> triple = Triple(cards);
        // The last cards may lie far apart and the camera closer: the size last measured is then too small to take
        // in a face's words, so the bot reads each card over a wider reach before it gives up.
        std::vector<HeapCard> wider;
        for (const float reach : {1.5f, 2.2f}) {
            if (!triple.empty()) break;
            wider = Look(player, half, reach);
            triple = Triple(wider);
        }
        if (triple.empty()) {
            // A triple in flight hides nothing for long; else nothing reads alike and any free card is a guess.
            different.clear();
            player.Wait(0.3f);
            return true;
        }
        std::vector<const HeapCard*> picked;
        for (const HeapCard& card : cards)
            if (card.picked) picked.push_back(&card);
        const float settled = half.y * 0.5f;
        for (const HeapCard* card : triple) {
            if (card->picked) continue;
            player.Tap(card->at);
            player.Wait(0.5f);
            // Picks that lose their glow and stay where they lay were dropped; a triple's fly off to match.
            if (!picked.empty() && !player.Where(picked.front()->name + " Picked")) {
                const auto now = player.Where(picked.front()->name);
                if (now && glm::distance(*now, picked.front()->at) < settled) {
                    different.insert({picked.front()->name, card->name});
                    return true;
                }
            }
            picked.push_back(card);
        }
        // Long enough for the triple to fly off and the cards beneath to show.
        player.Wait(0.9f);
        return true;
    }
};

}  // namespace

void AddMahjongStrategies(BotStrategies& strategies) {
    auto mahjong = std::make_shared<MahjongPlayer>();
    strategies.push_back({"mahjong: match triples", [mahjong](BotPlayer& player) { return mahjong->Play(player); }});
}

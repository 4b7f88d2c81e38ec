#include <algorithm>
#include <memory>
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
/// A text goes to the nearest free card unless a covered card lies clearly nearer: a card lying right on another
/// hides the one below, whose words sit almost where its own do.
constexpr float FreeCardPreference = 1.3f;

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

std::vector<HeapCard> Look(BotPlayer& player) {
    std::vector<HeapCard> cards;
    for (int i = 0; i < MostCards; ++i) {
        const std::string name = "Card (" + std::to_string(i) + ")";
        const auto at = player.Where(name);
        if (!at) continue;
        cards.push_back({name, *at, !player.Where(name + " Lock"), player.Where(name + " Picked").has_value(), {}});
    }
    for (const BotPlayer::SeenText& text : player.TextsOnScreen()) {
        if (!text.inWorld) continue;
        HeapCard* nearestFree = nullptr;
        float any = 1e9f, free = 1e9f;
        for (HeapCard& card : cards) {
            const float d = glm::distance(text.at, card.at);
            any = std::min(any, d);
            if (card.free && d < free) free = d, nearestFree = &card;
        }
        if (nearestFree && free <= any * FreeCardPreference) nearestFree->words.push_back(text.text);
    }
    return cards;
}

struct MahjongPlayer {
    std::set<std::pair<std::string, std::string>> different;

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
        const std::vector<HeapCard> cards = Look(player);
        if (cards.empty()) return false;
        const std::vector<const HeapCard*> triple = Triple(cards);
        if (triple.empty()) {
            // A triple in flight hides nothing for long; else nothing reads alike and any free card is a guess.
            different.clear();
            player.Wait(0.3f);
            return true;
        }
        std::vector<std::string> picked;
        for (const HeapCard& card : cards)
            if (card.picked) picked.push_back(card.name);
        for (const HeapCard* card : triple) {
            if (card->picked) continue;
            player.Tap(card->at);
            player.Wait(0.25f);
            if (!picked.empty() && !player.Where(picked.front() + " Picked")) {
                different.insert({picked.front(), card->name});
                return true;
            }
            picked.push_back(card->name);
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

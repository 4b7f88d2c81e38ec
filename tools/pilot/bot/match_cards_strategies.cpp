#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "strategies.h"

// The match-cards pile as a patient player plays it. A card is known by its picture, as its name says ("Card 2.1",
// the second copy of the level's third card), and twins share a picture. The player puts one card on a spot, the one
// farther from its twin, and then the twin on the other. A press takes whatever lies on top of the pile, so each card
// is first lifted onto a clear spot beside the mat and, once it shows there, dragged onto its spot.
namespace {

constexpr int MostCards = 12;
/// Screen fractions: how near a card's centre lies to a spot's when it rests on it, and how far it must move to
/// count as lifted. A card on a spot lies exactly there; one that came to rest on the table near a spot is not on it.
constexpr float OnSpot = 0.002f, Moved = 0.02f;

struct SeenCard {
    int card = 0, copy = 0;
    glm::vec2 at{0.f};
};

struct MatchCardsPlayer {
    std::vector<glm::vec2> lastLook;
    int staging = 0;

    static std::string Name(int card, int copy) { return "Card " + std::to_string(card) + "." + std::to_string(copy); }

    bool Settled(const std::vector<SeenCard>& cards) {
        std::vector<glm::vec2> look;
        for (const SeenCard& card : cards) look.push_back(card.at);
        const bool same =
            look.size() == lastLook.size() &&
            std::ranges::equal(look, lastLook, [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 0.002f; });
        lastLook = look;
        return same;
    }

    static const SeenCard* TwinOf(const std::vector<SeenCard>& cards, const SeenCard& card) {
        const auto twin =
            std::ranges::find_if(cards, [&](const SeenCard& c) { return c.card == card.card && c.copy != card.copy; });
        return twin == cards.end() ? nullptr : &*twin;
    }

    glm::vec2 StagingSpot(const std::vector<glm::vec2>& spots) {
        return {(staging++ % 2) ? 0.8f : 0.2f, std::max(spots[0].y, spots[1].y) + 0.2f};
    }

    bool Play(BotPlayer& player) {
        if (player.State() != "MatchCardsGameState") {
            lastLook.clear();
            return false;
        }
        std::vector<glm::vec2> spots;
        for (int spot = 0; spot < 2; ++spot)
            if (const auto at = player.Where("Spot (" + std::to_string(spot) + ")")) spots.push_back(*at);
        std::vector<SeenCard> cards;
        for (int card = 0; card < MostCards; ++card)
            for (int copy = 0; copy < 2; ++copy)
                if (const auto at = player.Where(Name(card, copy))) cards.push_back({card, copy, *at});
        if (spots.size() != 2 || cards.empty()) return false;
        if (!Settled(cards)) {
            player.Wait(0.25f);
            return true;
        }
        std::map<int, const SeenCard*> onSpot;
        for (const SeenCard& card : cards)
            for (int spot = 0; spot < 2; ++spot)
                if (glm::distance(card.at, spots[spot]) < OnSpot) onSpot[spot] = &card;
        if (onSpot.size() == 2) {  // a check is under way
            player.Wait(0.3f);
            return true;
        }
        const SeenCard* next = nullptr;
        int to = 0;
        if (onSpot.size() == 1) {
            const auto& [taken, there] = *onSpot.begin();
            to = 1 - taken;
            next = TwinOf(cards, *there);
        } else {
            next = &*std::ranges::min_element(cards, {}, [](const SeenCard& c) { return c.card * 2 + c.copy; });
            // The first of a pair goes onto the spot farther from its twin: a twin resting near the spots would
            // otherwise lie under it, and a press there would take the card on the spot instead.
            if (const SeenCard* twin = TwinOf(cards, *next))
                to = glm::distance(twin->at, spots[0]) < glm::distance(twin->at, spots[1]) ? 1 : 0;
        }
        if (!next) {
            player.Wait(0.3f);
            return true;
        }
        Place(player, *next, spots[to], spots);
        lastLook.clear();
        return true;
    }

    void Place(BotPlayer& player, const SeenCard& card, glm::vec2 spot, const std::vector<glm::vec2>& spots) {
        player.Drag(card.at, StagingSpot(spots), 0.5f);
        player.Wait(0.5f);
        const auto now = player.Where(Name(card.card, card.copy));
        if (!now || glm::distance(*now, card.at) < Moved) return;  // another card lay on top; it was lifted instead
        player.Drag(*now, spot, 0.6f);
        player.Wait(0.6f);
    }
};

}  // namespace

void AddMatchCardsStrategies(BotStrategies& strategies) {
    auto matchCards = std::make_shared<MatchCardsPlayer>();
    strategies.push_back({"match cards: lift each card clear, then onto its spot beside its twin",
                          [matchCards](BotPlayer& player) { return matchCards->Play(player); }});
}

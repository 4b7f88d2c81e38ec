#pragma once

#include <deque>
#include <set>
#include <vector>

class CardData;
namespace BattleGame {
class BattleTypeData;
}

/// Picks the distinct cards of one mini-game level from the player's cards of the current set, spread over colour
/// categories (or battle types), avoiding the cards of the last two picks. Where the collection is thin it takes
/// cards of the set the player may not own yet. A pick always ends: when neither the collection nor the set can add
/// a new card it returns what it has, so a caller may get fewer cards than it asked for. Main thread only.
class MiniGameUtility {
public:
    static constexpr int BufferSize = 2;

    /// Forgets the remembered picks; run once at start-up.
    static void Initialize() { _recentCards.clear(); }

    static std::vector<CardData*> GetCardsByColor(int numberOfCards, bool canHaveColorDuplicates);
    /// Shuffles `types` in place.
    static std::vector<CardData*> GetCardsByTypes(int numberOfCards, std::vector<BattleGame::BattleTypeData*>& types);
    /// False when every card of the list is recent.
    static bool GetRandomCardFromList(const std::vector<CardData*>& cards, CardData*& card);
    static bool IsRecentCard(const CardData* card);

private:
    static void Remember(const std::vector<CardData*>& picked);

    static inline std::deque<std::set<const CardData*>> _recentCards;
};

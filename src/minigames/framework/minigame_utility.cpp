/*
 * Chooses the cards for a level by taking turns over a shuffled list of colours or battle types.
 * Both public pickers build two sources, one drawing from the owned cards and one from the current
 * set, and pass them to `PickRoundRobin`, which keeps the result free of repeats. The finished
 * pick goes to `Remember`, whose history is shared by both pickers and filters the owned cards of
 * later picks. That history is static, unguarded state.
 */
#include "minigames/framework/minigame_utility.h"

#include <algorithm>
#include <functional>
#include <map>

#include "collection/catalogue/battle_type_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/catalogue_enums.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/game_util.h"
#include "platform/log.h"

namespace {

// The categories are taken to be numbered 0 to 5 without gaps; the search for missing colours
// casts these numbers to `ColorCategory`, so the count must follow the enum.
constexpr int ColourCount = 6;

// Null when the index names no set. The pickers then work from the owned cards alone.
const CardSet* CurrentSet() {
    const int index = CollectionRules::Current().CurrentSetIndex();
    return index >= 0 && index < GlobalData::NumberOfSets() ? &GlobalData::GetSet(index) : nullptr;
}

/// The round-robin over the keys: each turn asks the owned cards of the key, and the set when those give none or a
/// card already picked. It stops once enough cards are picked, or when a few rounds in a row added nothing, since
/// neither source can then add one.
template <class Key>
std::vector<CardData*> PickRoundRobin(int numberOfCards, const std::vector<Key>& keys,
                                      const std::function<CardData*(Key)>& owned,
                                      const std::function<CardData*(Key)>& fromSet) {
    std::vector<CardData*> picked;
    if (keys.empty()) return picked;
    // A null card counts as not new, so "nothing found" and "already picked" are handled the same
    // way.
    const auto isNew = [&](CardData* card) { return card && std::ranges::find(picked, card) == picked.end(); };
    // The sources draw at random, so one repeat does not prove a key is used up; three full rounds
    // give each key several tries. With 4 keys, 12 turns in a row without a new card end the pick.
    const size_t patience = keys.size() * 3;
    size_t fruitless = 0;
    for (size_t i = 0; static_cast<int>(picked.size()) < numberOfCards && fruitless < patience;
         i = (i + 1) % keys.size()) {
        CardData* card = owned(keys[i]);
        // The owned cards get one draw per turn. If it repeats a picked card, the set is asked at
        // once, without a second draw.
        if (!isNew(card)) card = fromSet(keys[i]);
        if (!isNew(card)) {
            ++fruitless;
            continue;
        }
        picked.push_back(card);
        // The count covers failures in a row, so any success restores the full patience.
        fruitless = 0;
    }
    return picked;
}

}  // namespace

bool MiniGameUtility::IsRecentCard(const CardData* card) {
    return std::ranges::any_of(_recentCards, [card](const auto& pick) { return pick.contains(card); });
}

// `card` is always overwritten, with null when the result is false. Cards chosen earlier in the
// pick under way are not filtered, since they are remembered only at its end; `PickRoundRobin`
// catches those.
bool MiniGameUtility::GetRandomCardFromList(const std::vector<CardData*>& cards, CardData*& card) {
    std::vector<CardData*> fresh;
    std::ranges::copy_if(cards, std::back_inserter(fresh), [](const CardData* c) { return !IsRecentCard(c); });
    card = nullptr;
    if (fresh.empty()) return false;
    GameUtil::Shuffle(fresh);
    card = GameUtil::GetRandomElement(fresh);
    return true;
}

void MiniGameUtility::Remember(const std::vector<CardData*>& picked) {
    // A short or empty pick takes a place in the history too. With a buffer of 2, the third pick
    // pushes out the first.
    _recentCards.emplace_back(picked.begin(), picked.end());
    while (_recentCards.size() > BufferSize) _recentCards.pop_front();
}

std::vector<CardData*> MiniGameUtility::GetCardsByColor(int numberOfCards, bool canHaveColorDuplicates) {
    const auto byColour = CollectionRules::Current().CardsByColorCategory();
    std::vector<ColorCategory> colours;
    for (const auto& [colour, cards] : byColour) colours.push_back(colour);
    // Too few owned colours: random unowned ones fill up the list. With 2 owned and 4 cards
    // wanted, 2 of the other 4 are added; with 8 wanted, all 4 are, and the list stops at 6.
    if (static_cast<int>(colours.size()) < numberOfCards) {
        std::vector<ColorCategory> missing;
        for (int c = 0; c < ColourCount; ++c)
            if (!byColour.contains(static_cast<ColorCategory>(c))) missing.push_back(static_cast<ColorCategory>(c));
        GameUtil::Shuffle(missing);
        const size_t wanted = static_cast<size_t>(numberOfCards) - colours.size();
        colours.insert(colours.end(), missing.begin(), missing.begin() + std::min(wanted, missing.size()));
    }
    // Mixes the added colours with the owned ones, and makes the cut below drop colours at random
    // and not by map order.
    GameUtil::Shuffle(colours);
    // Asking for 8 cards with 6 colours comes down to 6 here; with duplicates allowed the request
    // stays at 8 and the turns go round again.
    if (!canHaveColorDuplicates) numberOfCards = std::min(numberOfCards, static_cast<int>(colours.size()));
    if (numberOfCards < static_cast<int>(colours.size()))
        colours.resize(static_cast<size_t>(std::max(0, numberOfCards)));

    const CardSet* set = CurrentSet();
    // Declared as `std::function` because the template cannot deduce its key type from a bare
    // lambda. It returns null for a colour without owned cards, or one whose cards are all recent,
    // which sends the turn to the set.
    const std::function<CardData*(ColorCategory)> owned = [&](ColorCategory colour) -> CardData* {
        CardData* card = nullptr;
        const auto found = byColour.find(colour);
        if (found != byColour.end()) GetRandomCardFromList(found->second, card);
        return card;
    };
    // The card drawn here is not checked against the recent picks, so a recent card can return
    // this way when the owned ones give nothing.
    const std::function<CardData*(ColorCategory)> fromSet = [&](ColorCategory colour) -> CardData* {
        Log::Info("Not enough cards of color {}, picking one from the set!", static_cast<int>(colour));
        return set && ScriptableDB::Exists() ? ScriptableDB::Instance().GetRandomCardByColorCategory(set, colour)
                                             : nullptr;
    };
    std::vector<CardData*> picked = PickRoundRobin(numberOfCards, colours, owned, fromSet);
    Remember(picked);
    return picked;
}

std::vector<CardData*> MiniGameUtility::GetCardsByTypes(int numberOfCards,
                                                        std::vector<BattleGame::BattleTypeData*>& types) {
    const auto byType = CollectionRules::Current().CardsByBattleType();
    // The caller's list is left in the order used for the turns. While no turn fails, card i is
    // drawn for `types[i % types.size()]`: 5 cards over 3 types use types 0, 1, 2, 0, 1. A failed
    // turn breaks that match.
    GameUtil::Shuffle(types);
    const CardSet* set = CurrentSet();
    const std::function<CardData*(BattleGame::BattleTypeData*)> owned = [&](BattleGame::BattleTypeData* type) {
        CardData* card = nullptr;
        const auto found = byType.find(type);
        if (found != byType.end()) GetRandomCardFromList(found->second, card);
        return card;
    };
    const std::function<CardData*(BattleGame::BattleTypeData*)> fromSet = [&](BattleGame::BattleTypeData* type) {
        Log::Info("Not enough cards of type {}, picking one from the set!", type ? type->title : "");
        return set && ScriptableDB::Exists() ? ScriptableDB::Instance().GetRandomCardByBattleType(set, type) : nullptr;
    };
    std::vector<CardData*> picked = PickRoundRobin(numberOfCards, types, owned, fromSet);
    Remember(picked);
    return picked;
}

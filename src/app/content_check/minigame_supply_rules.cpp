/*
 * Reports card sets that are too small for the largest mini-game levels. The level tables are
 * first reduced to two numbers: the most cards one level deals, and the most a battle level needs
 * of a single type. These give a minimum per colour and a minimum per battle type, and the cards
 * of each set are counted and held against both. Promo cards do not count, since the tally reads
 * the set's cards list alone.
 */
#include <fmt/format.h>

#include <map>

#include "app/content_check/content_rules.h"
#include "collection/catalogue/battle_type_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "core/design/minigame_settings.h"

namespace {

constexpr int ColorCategories = 6;

// Callers name both type arguments, which lets a captureless lambda convert to the plain function
// pointer; deducing Level from the lambda would fail.
template <class Settings, class Level>
int Largest(const ContentContext& context, int (*cardsOf)(const Level&)) {
    int largest = 0;
    // Challenge levels count as much as the ordinary ones. Without settings or rows the result
    // stays 0, and a minimum of 0 reports nothing.
    for (const Settings* settings : context.All<Settings>())
        for (const auto* levels : {&settings->levelsSettings, &settings->challengeLevelsSettings})
            for (const Level& level : *levels) largest = std::max(largest, cardsOf(level));
    return largest;
}

// The most cards any mini-game level deals at once.
int LargestLevel(const ContentContext& context) {
    return std::max({
        Largest<SortSettings, SortLevel>(context, [](const SortLevel& l) { return l.numberOfCardStacks; }),
        Largest<JigsawSettings, JigsawLevel>(context, [](const JigsawLevel& l) { return l.numberOfCards; }),
        Largest<MemorySettings, CouplesLevel>(context, [](const CouplesLevel& l) { return l.numberOfCouples; }),
        Largest<MatchCardsSettings, CouplesLevel>(context, [](const CouplesLevel& l) { return l.numberOfCouples; }),
        Largest<MahjongSettings, CouplesLevel>(context, [](const CouplesLevel& l) { return l.numberOfCouples; }),
        Largest<CardJamSettings, CardJamLevel>(context, [](const CardJamLevel& l) { return l.couplesAmount; }),
        Largest<FindFakeSettings, FindFakeLevel>(context, [](const FindFakeLevel& l) { return l.cardsAmount; }),
    });
}

// A level of the battle mini-game deals its cards over at least three types.
int LargestPerType(const ContentContext& context) {
    return Largest<BattleSettings, BattleLevel>(context, [](const BattleLevel& l) {
        const int types = std::max(3, l.numberOfTypes);
        // Rounds up: 10 cards over 3 types give (10 + 2) / 3 = 4, since 3 of each type would cover
        // only 9.
        return (l.numberOfCards + types - 1) / types;
    });
}

}  // namespace

void ContentRules::MiniGameSupply(ContentContext& context) {
    // A level picks cards colour by colour over up to six colours, and a card is never dealt twice.
    const int largest = LargestLevel(context);
    // At least 1, so the division below is defined even when no level exists. A largest level of 4
    // cards needs 1 card in each of 4 colours; one of 20 needs (20 + 5) / 6 = 4 in each of 6.
    const int colours = std::min(std::max(largest, 1), ColorCategories);
    const int perColour = (largest + colours - 1) / colours;
    const int perType = LargestPerType(context);
    const auto types = context.All<BattleGame::BattleTypeData>();
    for (const CardSet* set : GlobalData::Sets()) {
        std::map<ColorCategory, int> byColour;
        std::map<const BattleGame::BattleTypeData*, int> byType;
        for (const CardData* card : set->cards) {
            ++byColour[card->GetColorCategory()];
            ++byType[card->battleType];
        }
        // All six categories are held to the minimum, even when the largest level spans fewer.
        // Indexing the map gives 0 for a colour the set lacks, so that colour is reported too.
        for (int c = 0; c < ColorCategories; ++c)
            if (byColour[static_cast<ColorCategory>(c)] < perColour)
                context.Fault(set, fmt::format("cards of colour category {}", c),
                              std::to_string(byColour[static_cast<ColorCategory>(c)]),
                              fmt::format("at least {} for a mini-game level of {} cards", perColour, largest));
        for (const auto* type : types)
            if (byType[type] < perType)
                context.Fault(set, "cards of battle type " + type->title, std::to_string(byType[type]),
                              fmt::format("at least {} for the largest battle mini-game level", perType));
    }
}

/*
 * Checks that the level rows of the jigsaw and match-cards games deal a number of cards their
 * tables can take. The settings are reached through each game design's list, and the concrete type
 * of an entry decides its limits. CheckGame then runs CheckRows over both tables of a game, with a
 * small function that reads the count from a row.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/content_check/content_rules.h"
#include "core/design/game_design.h"
#include "core/design/minigame_settings.h"

namespace {

/// A jigsaw level takes one card of each colour, and there are six colours.
constexpr int MostJigsawCards = 6;
/// The most whole cards the match-cards table holds in one pile that still settles inside its walls.
constexpr int MostMatchPairs = 8;

// Faults are filed under list name and row index, such as levelsSettings/3, counted from 0. Both
// limits are inclusive.
template <class Level>
void CheckRows(ContentContext& context, const GameSettings& settings, const std::vector<Level>& rows,
               const std::string& list, int (*countOf)(const Level&), int fewest, int most, const char* what,
               bool rising) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const int count = countOf(rows[i]);
        if (count < fewest || count > most)
            context.Fault(&settings, fmt::format("{}/{}", list, i), std::to_string(count),
                          fmt::format("{} to {} {}", fewest, most, what));
        // Each row is compared with the one just before it, not with the highest so far: counts 4,
        // 3, 3 give one fault, at row 1. Equal neighbours pass.
        if (rising && i > 0 && count < countOf(rows[i - 1]))
            context.Fault(&settings, fmt::format("{}/{}", list, i), std::to_string(count),
                          fmt::format("no fewer {} than the row before", what));
    }
}

template <class Level>
void CheckGame(ContentContext& context, const MiniGameSettings<Level>& settings, int (*countOf)(const Level&),
               int fewest, int most, const char* what) {
    // Ordinary levels must not shrink from row to row; challenge rows may come in any order and
    // are held to the limits alone.
    CheckRows(context, settings, settings.levelsSettings, "levelsSettings", countOf, fewest, most, what, true);
    CheckRows(context, settings, settings.challengeLevelsSettings, "challengeLevelsSettings", countOf, fewest, most,
              what, false);
    if (settings.challengeLevelsSettings.empty())
        context.Fault(&settings, "challengeLevelsSettings", "none", "at least one challenge row");
}

}  // namespace

void ContentRules::PhysicalLevels(ContentContext& context) {
    for (const GameDesign* design : context.All<GameDesign>())
        for (const GameSettings* settings : design->gameSettingsList) {
            // The cast gives null for other games, so entries without limits here are skipped.
            if (const auto* jigsaw = dynamic_cast<const JigsawSettings*>(settings))
                CheckGame<JigsawLevel>(
                    context, *jigsaw, [](const JigsawLevel& level) { return level.numberOfCards; }, 1, MostJigsawCards,
                    "cards, one of each colour");
            if (const auto* matchCards = dynamic_cast<const MatchCardsSettings*>(settings))
                CheckGame<CouplesLevel>(
                    context, *matchCards, [](const CouplesLevel& level) { return level.numberOfCouples; }, 2,
                    MostMatchPairs, "pairs in the pile");
        }
}

/*
 * Checks the rows of levels for the type battle minigame against the list of types they draw from.
 * Each row is first tested on its own, and the number of types it uses is collected along the way.
 * Every distinct number that fits the list is then tested as a prefix of it, since a row plays
 * with the list's first types and not with a free choice. Last, the main levels are compared row
 * by row so that they don't get easier in cards or types.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/content_check/content_rules.h"
#include "collection/catalogue/battle_type_data.h"
#include "core/design/game_design.h"
#include "minigames/physical/type_battle/type_battle_game_view.h"

namespace {

using BattleGame::BattleTypeData;

/// The types a row plays with, as the game takes them: the first three, or the first `numberOfTypes`.
size_t TypesOf(const BattleLevel& level) { return static_cast<size_t>(std::max(3, level.numberOfTypes)); }

/// Every type of the progression's first `count` beats another of them, or the opponent of a row that uses them
/// could be left with nothing to play.
void CheckPrefix(ContentContext& context, const BattleSettings& settings, size_t count) {
    const auto& types = settings.desiredTypesProgression;
    for (size_t i = 0; i < count; ++i) {
        const auto* type = dynamic_cast<const BattleTypeData*>(types[i]);
        // The search stops at the prefix, because a type may depend on one that comes later. If
        // the third type beats only the fourth, it is reported for a count of 3 but passes for a
        // count of 4. An entry that isn't a BattleTypeData casts to null and fails at once.
        const bool beats = type && std::any_of(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(count),
                                               [&](const Asset* other) {
                                                   return type->Beats(dynamic_cast<const BattleTypeData*>(other));
                                               });
        if (!beats)
            context.Fault(&settings, fmt::format("desiredTypesProgression/{}", i), type ? type->title : "none",
                          fmt::format("a type that beats another of the first {}", count));
    }
}

void CheckRow(ContentContext& context, const BattleSettings& settings, const std::string& field,
              const BattleLevel& level) {
    if (level.numberOfCards < 2 || level.numberOfCards > TypeBattleMostCards)
        context.Fault(&settings, field + "/numberOfCards", std::to_string(level.numberOfCards),
                      fmt::format("2 to {} cards a hand", TypeBattleMostCards));
    // Compares the number really played with, not the one written in the row: a row asking for 1
    // type still needs a progression of 3.
    if (TypesOf(level) > settings.desiredTypesProgression.size())
        context.Fault(&settings, field + "/numberOfTypes", std::to_string(level.numberOfTypes),
                      fmt::format("at most the {} types of the progression", settings.desiredTypesProgression.size()));
    if (level.helpDelay < 0)
        context.Fault(&settings, field + "/helpDelay", fmt::format("{}", level.helpDelay), "0 s or more");
}

void CheckBattle(ContentContext& context, const BattleSettings& settings) {
    // Starting with 3 tests the smallest prefix even when no row uses it. As a set it also keeps
    // rows with equal counts from repeating the same faults.
    std::set<size_t> used{3};
    // Both lists of levels go through the same row check and add to the same set of counts; the
    // name serves to build the field path, such as levelsSettings/2/helpDelay.
    const auto rows = [&](const std::vector<BattleLevel>& levels, const char* name) {
        for (size_t i = 0; i < levels.size(); ++i) {
            CheckRow(context, settings, fmt::format("{}/{}", name, i), levels[i]);
            used.insert(TypesOf(levels[i]));
        }
    };
    rows(settings.levelsSettings, "levelsSettings");
    rows(settings.challengeLevelsSettings, "challengeLevelsSettings");
    for (const size_t count : used)
        if (count <= settings.desiredTypesProgression.size()) CheckPrefix(context, settings, count);
    const auto& levels = settings.levelsSettings;
    // Starts at 1 because the first row has nothing before it. Equal rows pass; going from 4 cards
    // to 3 is reported even if the types increase. The challenge rows are not held to this order.
    for (size_t i = 1; i < levels.size(); ++i)
        if (levels[i].numberOfCards < levels[i - 1].numberOfCards || TypesOf(levels[i]) < TypesOf(levels[i - 1]))
            context.Fault(&settings, fmt::format("levelsSettings/{}", i),
                          fmt::format("{} cards of {} types", levels[i].numberOfCards, TypesOf(levels[i])),
                          "no fewer cards or types than the row before");
}

}  // namespace

void ContentRules::TypeBattleLevels(ContentContext& context) {
    // Settings of other games, and null entries, fail the cast and are passed over.
    for (const GameDesign* design : context.All<GameDesign>())
        for (const GameSettings* settings : design->gameSettingsList)
            if (const auto* battle = dynamic_cast<const BattleSettings*>(settings)) CheckBattle(context, *battle);
}

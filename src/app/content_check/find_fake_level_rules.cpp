/*
 * Checks the spacings and level rows of every FindFakeSettings listed by a loaded GameDesign, and
 * adds a fault to the context for each value out of range. The entry point at the bottom finds the
 * settings by their type, CheckFindFake judges the spacings and the order of the rows, and
 * CheckRow judges one row by itself. A bad value does not stop the pass, so one run can report
 * several.
 */
#include <fmt/format.h>

#include <string>

#include "app/content_check/content_rules.h"
#include "core/design/game_design.h"
#include "minigames/physical/find_fake/find_fake_game_view.h"

namespace {

/// A card's width and the least gap that keeps two copies of a row apart.
constexpr float CardWidth = 6.3f, Gap = 0.3f;

// The row stores only the extra cards, so duplicates of 1 means 2 copies.
int Copies(const FindFakeLevel& level) { return level.duplicates + 1; }

void CheckRow(ContentContext& context, const FindFakeSettings& settings, const std::string& field,
              const FindFakeLevel& level) {
    if (level.cardsAmount < 1)
        context.Fault(&settings, field + "/cardsAmount", std::to_string(level.cardsAmount), "one card or more");
    if (level.duplicates < 1 || Copies(level) > FindFakeMostCopies)
        context.Fault(&settings, field + "/duplicates", std::to_string(level.duplicates),
                      fmt::format("1 to {}: a fake among 2 to {} copies", FindFakeMostCopies - 1, FindFakeMostCopies));
}

void CheckFindFake(ContentContext& context, const FindFakeSettings& settings) {
    // The constants add up to 6.6, so a spacing of 6.5 would bring neighbours closer than the gap
    // allows.
    if (settings.scanSpacing < CardWidth + Gap)
        context.Fault(&settings, "scanSpacing", fmt::format("{}", settings.scanSpacing),
                      fmt::format("at least {}, so the copies of a row lie side by side", CardWidth + Gap));
    if (settings.deckSpacing <= 0 || settings.showCardDelay < 0)
        context.Fault(&settings, "deckSpacing", fmt::format("{} and {}", settings.deckSpacing, settings.showCardDelay),
                      "a deck that rises and a deal that does not run backwards");
    const auto& rows = settings.levelsSettings;
    // Challenge rows pass the same row check, but only these ordinary rows are compared with their
    // predecessors below.
    for (size_t i = 0; i < rows.size(); ++i) CheckRow(context, settings, fmt::format("levelsSettings/{}", i), rows[i]);
    for (size_t i = 0; i < settings.challengeLevelsSettings.size(); ++i)
        CheckRow(context, settings, fmt::format("challengeLevelsSettings/{}", i), settings.challengeLevelsSettings[i]);
    // A later row is never easier: no fewer groups and no fewer copies to search.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].cardsAmount < rows[i - 1].cardsAmount || rows[i].duplicates < rows[i - 1].duplicates)
            context.Fault(&settings, fmt::format("levelsSettings/{}", i),
                          fmt::format("{} cards of {} copies", rows[i].cardsAmount, Copies(rows[i])),
                          "no fewer cards or copies than the row before");
}

}  // namespace

void ContentRules::FindFakeLevels(ContentContext& context) {
    // The cast gives null for another game's settings and for an empty entry, so both are passed
    // over.
    for (const GameDesign* design : context.All<GameDesign>())
        for (const GameSettings* settings : design->gameSettingsList)
            if (const auto* findFake = dynamic_cast<const FindFakeSettings*>(settings))
                CheckFindFake(context, *findFake);
}

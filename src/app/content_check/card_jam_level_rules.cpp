/*
 * Checks the authored rows of the card jam game for limits, spacing and whether they can be
 * cleared. `CardJamLevels` finds the settings through each game design, `CheckCardJam` sends every
 * normal and challenge row to `CheckRow`, and that ends by playing seeded deals through
 * `LostDeal`. Normal rows are then compared with their neighbours for rising difficulty. The
 * random state is put back after the trial deals, so they don't shift the draws of later rules.
 */
#include <fmt/format.h>

#include <string>

#include "app/content_check/content_rules.h"
#include "core/design/game_design.h"
#include "core/services/random/random.h"
#include "minigames/puzzle/card_jam/card_jam_game_view.h"
#include "minigames/puzzle/card_jam/card_jam_puzzle.h"

namespace {

/// Deals of each row that a sensible player must clear, every one of them.
constexpr int Deals = 120;
/// A card and the gap that keeps it apart from the next, sideways and in depth: every card lies whole in sight.
constexpr float CardWidth = 6.3f, CardDepth = 8.8f, BarCardWidth = CardWidth * CardJamSlotScale;

/// The first seed of `Deals` seeded deals that sensible play loses; none as 0.
uint64_t LostDeal(const CardJamLevel& level) {
    const Random::State before = Random::GetState();
    uint64_t lost = 0;
    // Seeds start at 1, which leaves 0 free to mean that no deal was lost. The loop stops at the
    // first loss, and the reported seed is enough to repeat that deal.
    for (uint64_t seed = 1; seed <= Deals && !lost; ++seed) {
        Random::Seed(seed);
        const auto table = CardJam::Table::Deal(level.couplesAmount, level.columnsAmount, level.slotsAmount, false);
        if (!CardJam::PlaySensibly(table)) lost = seed;
    }
    Random::SetState(before);
    return lost;
}

void CheckRow(ContentContext& context, const CardJamSettings& settings, const std::string& field,
              const CardJamLevel& level) {
    const int cards = CardJam::MatchSize * level.couplesAmount;
    // The checks don't stop at the first fault, so one row can report several fields at once.
    if (level.couplesAmount < 2)
        context.Fault(&settings, field + "/couplesAmount", std::to_string(level.couplesAmount), "two triples or more");
    if (level.columnsAmount < 2 || level.columnsAmount > CardJamMaxColumns)
        context.Fault(&settings, field + "/columnsAmount", std::to_string(level.columnsAmount),
                      fmt::format("2 to {} columns on a portrait screen", CardJamMaxColumns));
    // A bar with fewer slots than `MatchSize` couldn't hold one full match.
    if (level.slotsAmount < CardJam::MatchSize || level.slotsAmount > CardJamMaxSlots)
        context.Fault(&settings, field + "/slotsAmount", std::to_string(level.slotsAmount),
                      fmt::format("{} to {} slots", CardJam::MatchSize, CardJamMaxSlots));
    // The division rounds up to get the fullest column: 30 cards in 4 columns give (30 + 3) / 4 =
    // 8. Testing the column count first also keeps a zero from being divided by.
    if (level.columnsAmount >= 2 && (cards + level.columnsAmount - 1) / level.columnsAmount > CardJamMaxColumnCards)
        context.Fault(&settings, field, fmt::format("{} cards in {} columns", cards, level.columnsAmount),
                      fmt::format("at most {} cards a column", CardJamMaxColumnCards));
    // The card size plus a gap of 0.3 makes the smallest spacing 6.6 sideways and 9.1 in depth.
    // Height may be 0 but not negative.
    if (level.spacing.x < CardWidth + 0.3f || level.spacing.z < CardDepth + 0.3f || level.spacing.y < 0)
        context.Fault(&settings, field + "/spacing",
                      fmt::format("({}, {}, {})", level.spacing.x, level.spacing.y, level.spacing.z),
                      "cards that lie side by side and one behind another without overlapping");
    // Trial deals run only for counts that reach these minimums; a row below them has already been
    // reported above. A row over an upper limit is still dealt.
    const bool playable = level.couplesAmount >= 2 && level.columnsAmount >= 1 && level.slotsAmount >= 1;
    if (const uint64_t seed = playable ? LostDeal(level) : 0)
        context.Fault(&settings, field, fmt::format("the deal of seed {} lost by sensible play", seed),
                      fmt::format("a row whose every one of {} deals sensible play clears", Deals));
}

void CheckCardJam(ContentContext& context, const CardJamSettings& settings) {
    // Cards in the bar are drawn at `CardJamSlotScale`, so the limit uses the scaled width.
    if (settings.slotsSpacing < BarCardWidth + 0.3f)
        context.Fault(&settings, "slotsSpacing", fmt::format("{}", settings.slotsSpacing),
                      fmt::format("at least {} between the bar's cards", BarCardWidth + 0.3f));
    const auto& rows = settings.levelsSettings;
    for (size_t i = 0; i < rows.size(); ++i) CheckRow(context, settings, fmt::format("levelsSettings/{}", i), rows[i]);
    // Challenge rows get the same checks one by one, but the difficulty order below applies to
    // `levelsSettings` alone.
    for (size_t i = 0; i < settings.challengeLevelsSettings.size(); ++i)
        CheckRow(context, settings, fmt::format("challengeLevelsSettings/{}", i), settings.challengeLevelsSettings[i]);
    // A later row is never easier: no fewer triples and no longer bar.
    for (size_t i = 1; i < rows.size(); ++i) {
        // Equal neighbours pass. Triples going 4, 4, 6 are fine, while 6 followed by 5 is reported
        // at the later row.
        if (rows[i].couplesAmount < rows[i - 1].couplesAmount)
            context.Fault(&settings, fmt::format("levelsSettings/{}/couplesAmount", i),
                          std::to_string(rows[i].couplesAmount), "no fewer triples than the row before");
        if (rows[i].slotsAmount > rows[i - 1].slotsAmount)
            context.Fault(&settings, fmt::format("levelsSettings/{}/slotsAmount", i),
                          std::to_string(rows[i].slotsAmount), "no more slots than the row before");
    }
}

}  // namespace

void ContentRules::CardJamLevels(ContentContext& context) {
    // The cast yields null for the settings of other games, which are skipped.
    for (const GameDesign* design : context.All<GameDesign>())
        for (const GameSettings* settings : design->gameSettingsList)
            if (const auto* cardJam = dynamic_cast<const CardJamSettings*>(settings)) CheckCardJam(context, *cardJam);
}

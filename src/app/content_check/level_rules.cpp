/*
 * Holds the player level table to the pack pools: each row must name a pack position that exists
 * and lies beyond the previous one, and the last row must be the final pack of the last pool. The
 * rows are obtained by writing the table to JSON and reading it back into a local struct, then
 * walked in order with the previous position carried along. A missing table, or one without rows
 * or pools to compare, ends the check with a single fault.
 */
#include <fmt/format.h>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "collection/level/player_level_progression_data.h"
#include "engine/data/archive.h"
#include "engine/data/json.h"

namespace {

// The table's rows are private to it; its authored form is what the rules read.
struct Rows {
    std::vector<PlayerLevelProgressionData::LevelData> levels;
    // The key has to match the one the table writes, or no rows would be read back.
    void Fields(Archive& archive) { archive("levels", levels); }
};

}  // namespace

void ContentRules::Levels(ContentContext& context) {
    PlayerLevelProgressionData* table = PlayerLevelProgressionData::Instance();
    if (!table)
        return context.Fault(PlayerLevelProgressionData::ResourcePath + std::string(".json"), "", "missing",
                             "the level table");
    Rows rows;
    const std::string text = Json::Write(*table);
    Json::Read(text, rows, table->AssetPath());
    const auto pools = CatalogueQueries::AllPools();
    if (rows.levels.empty() || pools.empty()) return context.Fault(table, "levels", "empty", "a row for each level");
    // Starting from pack 0 of the first pool means that the first row must itself lie after that
    // pack.
    PackId previous(pools.front(), 0);
    for (size_t i = 0; i < rows.levels.size(); ++i) {
        const auto& row = rows.levels[i];
        const std::string field = fmt::format("levels[{}]", i);
        if (!row.packId.packPool) {
            context.Fault(table, field + ".packId.packPool", "null", "a pack pool");
            // Skipping here keeps the null pool from being read below and leaves the previous
            // position at the last row that had a pool.
            continue;
        }
        if (row.packId.packIndex < 0 || row.packId.packIndex >= row.packId.packPool->packsAmount)
            context.Fault(table, field + ".packId.packIndex", std::to_string(row.packId.packIndex),
                          fmt::format("0 to {}, below the pool's packsAmount", row.packId.packPool->packsAmount - 1));
        if (!(previous < row.packId)) {
            context.Fault(table, field + ".packId",
                          fmt::format("{} pack {}", CatalogueQueries::Name(row.packId.packPool), row.packId.packIndex),
                          "a position after the previous row's");
        } else if (i + 1 < rows.levels.size()) {
            // Experience follows packs: a level shorter in experience than in packs would round some packs to none.
            const int packs = PackId::GetPacksDifference(previous, row.packId);
            // A row three packs after the previous one needs at least 3 experience; the last row
            // is exempt.
            if (row.experienceToLevelUp < packs)
                context.Fault(table, field + ".experienceToLevelUp", std::to_string(row.experienceToLevelUp),
                              fmt::format("at least {}, one a pack", packs));
        }
        if (row.rewardedGems < 0)
            context.Fault(table, field + ".rewardedGems", std::to_string(row.rewardedGems), "at least 0");
        previous = row.packId;
    }
    // The top level is reached and never left: it is the last pool's final row.
    const auto& last = rows.levels.back().packId;
    // Pack indices count from 0, so a pool of 10 packs ends at index 9.
    if (last.packPool != pools.back() || last.packIndex != pools.back()->packsAmount - 1)
        context.Fault(table, fmt::format("levels[{}].packId", rows.levels.size() - 1),
                      fmt::format("{} pack {}", CatalogueQueries::Name(last.packPool), last.packIndex),
                      fmt::format("the terminal row, {} pack {}", CatalogueQueries::Name(pools.back()),
                                  pools.back()->packsAmount - 1));
}

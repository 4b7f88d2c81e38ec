#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/content_check/content_rules.h"
#include "core/design/game_design.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/puzzle/memory/memory_game_view.h"

namespace {

/// Two cards closer than two cells apart on one layer overlap.
bool Overlaps(const GridCell& a, const GridCell& b) {
    return a.y == b.y && std::abs(a.x - b.x) < 2 && std::abs(a.z - b.z) < 2;
}

void CheckPattern(ContentContext& context, const GridPattern& pattern) {
    const auto& cells = pattern.gridData.positions;
    if (!pattern.gridData.IsFlat()) context.Fault(&pattern, "gridData", "a layered layout", "one layer for memory");
    const Bounds bounds = pattern.gridData.GetBounds();
    const int columns = static_cast<int>(bounds.max.x - bounds.min.x) / 2 + 1;
    const int rows = static_cast<int>(bounds.max.z - bounds.min.z) / 2 + 1;
    if (columns > MemoryMaxColumns || rows > MemoryMaxRows)
        context.Fault(&pattern, "gridData", fmt::format("{} cards wide, {} deep", columns, rows),
                      fmt::format("at most {} wide and {} deep on a portrait screen", MemoryMaxColumns, MemoryMaxRows));
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            if (Overlaps(cells[i], cells[j]))
                context.Fault(&pattern, fmt::format("gridData/positions/{}", j),
                              fmt::format("({}, {}) on ({}, {})", cells[j].x, cells[j].z, cells[i].x, cells[i].z),
                              "cards two cells apart");
}

void CheckMemory(ContentContext& context, const MemorySettings& memory) {
    const auto* patterns = Resources::Load<GridPatternCollection>(MemoryPatternsPath);
    if (!patterns) {
        context.Fault(std::string(MemoryPatternsPath) + ".json", "", "missing", "memory's layouts");
        return;
    }
    for (const GridPattern* pattern : patterns->patterns)
        if (pattern) CheckPattern(context, *pattern);
    const auto bySize = patterns->GetPatternsBySize();
    const auto deal = [&](const std::string& field, const CouplesLevel& level) {
        const int cards = 2 * level.numberOfCouples;
        if (level.numberOfCouples < 2)
            context.Fault(&memory, field, std::to_string(level.numberOfCouples), "two pairs or more");
        else if (!bySize.contains(cards))
            context.Fault(&memory, field, fmt::format("{} cards", cards), "a size that a layout of memory has");
    };
    for (size_t i = 0; i < memory.levelsSettings.size(); ++i)
        deal(fmt::format("levelsSettings/{}/numberOfCouples", i), memory.levelsSettings[i]);
    for (size_t i = 0; i < memory.challengeLevelsSettings.size(); ++i)
        deal(fmt::format("challengeLevelsSettings/{}/numberOfCouples", i), memory.challengeLevelsSettings[i]);
    for (size_t i = 1; i < memory.levelsSettings.size(); ++i)
        if (memory.levelsSettings[i].numberOfCouples < memory.levelsSettings[i - 1].numberOfCouples)
            context.Fault(&memory, fmt::format("levelsSettings/{}/numberOfCouples", i),
                          std::to_string(memory.levelsSettings[i].numberOfCouples),
                          "no fewer pairs than the row before");
}

}  // namespace

void ContentRules::MiniGameLevels(ContentContext& context) {
    for (const GameDesign* design : context.All<GameDesign>())
        for (const GameSettings* settings : design->gameSettingsList) {
            if (!settings) continue;
            const std::string type(settings->MiniGameType().value_or(""));
            const std::filesystem::path frames = context.assets / "images/minigame_gif" / type;
            std::error_code error;
            if (type.empty() || std::filesystem::is_empty(frames, error) || error)
                context.Fault(settings, "gameType", type,
                              "a game with the frames of its unlock popup in " + ("images/minigame_gif/" + type));
            if (const auto* memory = dynamic_cast<const MemorySettings*>(settings)) CheckMemory(context, *memory);
        }
}

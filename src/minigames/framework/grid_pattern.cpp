/*
 * Converts integer card cells to positions and finds or builds layouts by card count. World
 * placement centres a layout by its bounds on the ground axes only, while the centred cells use
 * all three. The size index is built afresh from the pattern list on each lookup, and the flat
 * grid is pure arithmetic that needs no authored pattern.
 */
#include "minigames/framework/grid_pattern.h"

#include <algorithm>
#include <cmath>

#include "core/services/random/game_util.h"
#include "engine/data/archive.h"

Bounds GridPatternData::GetBounds() const {
    if (positions.empty()) return Bounds{glm::vec3(0), glm::vec3(0)};
    Bounds bounds;
    for (const GridCell& cell : positions)
        bounds.Grow({static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)});
    return bounds;
}

std::vector<glm::vec3> GridPatternData::GetCenteredPositions() const {
    const glm::vec3 centre = GetBounds().Center();
    std::vector<glm::vec3> centred;
    for (const GridCell& cell : positions)
        centred.push_back(
            glm::vec3(static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)) - centre);
    return centred;
}

std::vector<glm::vec3> GridPatternData::GetPositions(glm::vec3 center, float groundSpacing,
                                                     float verticalSpacing) const {
    // Spacing is added per half-card cell, so it counts twice between neighbours: with 0.1, card
    // centres lie 2 * 3.25 = 6.5 apart in x, leaving a gap of 0.2.
    const glm::vec3 cellSize{groundSpacing + HalfCardWidth, verticalSpacing, groundSpacing + HalfCardDepth};
    const glm::vec3 boundsCentre = GetBounds().Center();
    const glm::vec3 ground{boundsCentre.x, 0, boundsCentre.z};
    std::vector<glm::vec3> world;
    for (const GridCell& cell : positions) {
        const glm::vec3 at{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
        world.push_back(center + (at - ground) * cellSize);
    }
    return world;
}

// An empty layout counts as flat.
bool GridPatternData::IsFlat() const {
    return std::ranges::all_of(positions, [](const GridCell& cell) { return cell.y == 0; });
}

std::map<int, std::vector<GridPattern*>> GridPatternCollection::GetPatternsBySize() const {
    std::map<int, std::vector<GridPattern*>> bySize;
    for (GridPattern* pattern : patterns)
        if (pattern) bySize[static_cast<int>(pattern->gridData.positions.size())].push_back(pattern);
    return bySize;
}

GridPattern* GridPatternCollection::GetRandomPatternBySize(int size) const {
    const auto bySize = GetPatternsBySize();
    const auto found = bySize.find(size);
    if (found == bySize.end()) return nullptr;
    return GameUtil::GetRandomElement(found->second);
}

GridPatternData FlatGrid(int count, int maxColumns) {
    GridPatternData grid;
    if (count <= 0) return grid;
    // Ten cards give ceil(sqrt(7.5)) = 3 columns and 4 rows, if the limit allows. The inner max
    // keeps the clamp's upper bound from falling below 1.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 0.75f))), 1, std::max(1, maxColumns));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        // A short last row is centred: each missing card shifts it by one cell, half a card.
        const int shift = columns - inRow;
        // Of those ten, the last card has shift 2 and lands at x 2, in line with the middle of 0,
        // 2 and 4; the first row lies at z 6 and the last at 0.
        grid.positions.push_back({(i % columns) * 2 + shift, 0, (rows - 1 - row) * 2});
    }
    return grid;
}

void RegisterGridPatternTypes() {
    Types::Register<GridPattern>("GridPattern");
    Types::Register<GridPatternCollection>("GridPatternCollection");
}

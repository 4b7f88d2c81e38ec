#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/data/resources.h"
#include "engine/render/bounds.h"

/// One cell of a card layout: `x` and `z` are ground columns and rows, half a card wide and half a card deep, so
/// neighbouring cards lie two cells apart; `y` is the stacking layer.
struct GridCell {
    int32_t x = 0, y = 0, z = 0;
    void Fields(Archive& archive) {
        archive("x", x);
        archive("y", y);
        archive("z", z);
    }
    bool operator==(const GridCell&) const = default;
};

/// A card layout as designers author it, turned into world positions around a centre. Plain data.
struct GridPatternData {
    /// A card's footprint in world units: a cell is half of it.
    static constexpr float HalfCardWidth = 3.15f, HalfCardDepth = 4.4f;

    std::vector<GridCell> positions;

    /// Encloses every cell; zero bounds for none.
    Bounds GetBounds() const;
    std::vector<glm::vec3> GetCenteredPositions() const;
    /// Ground-centred on `center`; layer 0 lies at its height and each layer adds `verticalSpacing`.
    std::vector<glm::vec3> GetPositions(glm::vec3 center, float groundSpacing, float verticalSpacing) const;
    /// Whether every cell lies on layer 0.
    bool IsFlat() const;

    void Fields(Archive& archive) { archive("positions", positions); }
};

/// One authored layout.
class GridPattern : public Asset {
public:
    GridPatternData gridData;
    void Fields(Archive& archive) override { archive("gridData", gridData); }
};

/// The layouts of a game, looked up by their number of cells.
class GridPatternCollection : public Asset {
public:
    std::vector<GridPattern*> patterns;

    std::map<int, std::vector<GridPattern*>> GetPatternsBySize() const;
    /// A uniformly drawn pattern of exactly `size` cells; none when there is none.
    GridPattern* GetRandomPatternBySize(int size) const;

    void Fields(Archive& archive) override { archive("patterns", patterns); }
};

/// A flat layout of `count` cards in rows as near square as a portrait table likes (at most `maxColumns` wide),
/// the last row centred: what a game falls back on when no pattern of that size is authored.
GridPatternData FlatGrid(int count, int maxColumns);

/// Registers the authored pattern types.
void RegisterGridPatternTypes();

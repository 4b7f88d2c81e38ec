/*
 * Checks the packer that finds room for rectangles on one page, then the atlas that copies glyph
 * texels into such room and adds pages. Positions are exact where the shelf rules are at stake,
 * while a run of random sizes checks only that nothing overlaps and little is wasted.
 */
#include "engine/text/shelf_packer.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/text/glyph_atlas.h"

TEST(ShelfPacker, PlacesWithoutOverlapUntilFull) {
    ShelfPacker packer({256, 256});
    // The fixed seed gives the same sizes on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> width(4, 40), height(10, 30);
    std::vector<std::pair<glm::ivec2, glm::ivec2>> placed;
    int refused = 0;
    // Refusals are counted in total, not in a row: a size that finds no room does not stop smaller
    // ones from fitting later.
    while (refused < 20) {
        const glm::ivec2 size{width(random), height(random)};
        auto corner = packer.Place(size);
        if (!corner) {
            ++refused;
            continue;
        }
        EXPECT_TRUE(corner->x >= 0 && corner->y >= 0 && corner->x + size.x <= 256 && corner->y + size.y <= 256);
        for (const auto& [other, otherSize] : placed) {
            // One empty texel must lie between neighbours: after a rectangle 10 wide at x = 0, the
            // next may start at 11.
            const bool apart = corner->x >= other.x + otherSize.x + 1 || other.x >= corner->x + size.x + 1 ||
                               corner->y >= other.y + otherSize.y + 1 || other.y >= corner->y + size.y + 1;
            ASSERT_TRUE(apart) << "overlap or no gap at " << corner->x << "," << corner->y;
        }
        placed.emplace_back(*corner, size);
    }
    int area = 0;
    // Each rectangle counts with its gap, and together they must cover over 45875 of the 65536
    // texels.
    for (const auto& [corner, size] : placed) area += (size.x + 1) * (size.y + 1);
    EXPECT_GT(area, 256 * 256 * 7 / 10) << "the page was filled well";
    EXPECT_FALSE(packer.Place({300, 8}));
}

TEST(ShelfPacker, KeepsShortRectanglesOffTallShelvesWhileThereIsRoom) {
    ShelfPacker packer({100, 100});
    // Shelves start at 0, 41 and 52 and the last ends at 97, so the final 20-high rectangle cannot
    // open another and goes on the 40-high shelf.
    EXPECT_EQ(packer.Place({10, 40}), glm::ivec2(0, 0));
    EXPECT_EQ(packer.Place({10, 10}), glm::ivec2(0, 41)) << "a new shelf";
    EXPECT_EQ(packer.Place({10, 38}), glm::ivec2(11, 0)) << "snug enough";
    EXPECT_EQ(packer.Place({10, 40}), glm::ivec2(22, 0));
    EXPECT_EQ(packer.Place({10, 45}), glm::ivec2(0, 52));
    EXPECT_EQ(packer.Place({10, 10}), glm::ivec2(11, 41)) << "back on the short shelf";
    EXPECT_EQ(packer.Place({10, 20}), glm::ivec2(33, 0)) << "the page is full, so a loose fit will do";
}

TEST(GlyphAtlas, CopiesGlyphsAndStartsPagesWhenFull) {
    GlyphAtlas atlas({64, 16, 4});
    std::vector<uint8_t> texels(30 * 20);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t(i);
    std::vector<GlyphAtlas::Slot> slots;
    // With gaps, two glyphs take 61 of the 64 columns and three take 62 rows, so the seventh needs
    // a second page.
    for (int i = 0; i < 7; ++i) slots.push_back(atlas.Add({30, 20}, texels));
    EXPECT_EQ(atlas.PageCount(), 2) << "two by three fit on a page";
    EXPECT_EQ(slots[5].page, 0);
    EXPECT_EQ(slots[6].page, 1);
    for (const auto& slot : slots) {
        const auto pixels = atlas.Pixels(slot.page);
        EXPECT_EQ(pixels[size_t(slot.corner.y) * 64 + slot.corner.x], 0);
        EXPECT_EQ(pixels[size_t(slot.corner.y + 19) * 64 + slot.corner.x + 29], texels.back());
    }
    EXPECT_TRUE(atlas.IsDirty());
    atlas.MarkClean();
    EXPECT_FALSE(atlas.IsDirty());
    // The page was just marked clean, so its dirty rectangle must cover this glyph alone.
    const auto slot = atlas.Add({10, 10}, std::span(texels).first(100));
    const auto& page = atlas.GetPage(slot.page);
    EXPECT_TRUE(atlas.IsDirty());
    EXPECT_EQ(page.dirtyMin, slot.corner);
    EXPECT_EQ(page.dirtyMax, slot.corner + 10);
    // The glyph is wider than a whole page, so a new page would not help.
    EXPECT_THROW(atlas.Add({80, 10}, std::vector<uint8_t>(800)), std::length_error);
}

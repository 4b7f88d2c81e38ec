/*
 * Checks a rectangle packer two ways: a seeded random fill of a 256 by 256 page, which must stay
 * in bounds, free of overlaps and over three quarters covered, and a small page filled exactly by
 * hand. Place yields a corner, or an empty result on refusal.
 */
#include "engine/render/skyline_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Placed {
    glm::ivec2 min, max;
};

TEST(SkylinePacker, FillsMostOfAPageWithMixedSizesWithoutOverlap) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(2, 40);
    SkylinePacker packer({256, 256});
    std::vector<Placed> placed;
    int area = 0;
    // Refusals are counted in total, not in a row, so smaller sizes can still land after a large
    // one fails.
    for (int refused = 0; refused < 20;) {
        const glm::ivec2 size{side(random), side(random) / 2 + 1};
        const auto corner = packer.Place(size);
        if (!corner) {
            ++refused;
            continue;
        }
        ASSERT_GE(corner->x, 0);
        ASSERT_GE(corner->y, 0);
        ASSERT_LE(corner->x + size.x, 256);
        ASSERT_LE(corner->y + size.y, 256);
        const Placed next{*corner, *corner + size};
        for (const Placed& other : placed)
            ASSERT_FALSE(next.min.x < other.max.x && other.min.x < next.max.x && next.min.y < other.max.y &&
                         other.min.y < next.max.y);
        placed.push_back(next);
        area += size.x * size.y;
    }
    EXPECT_GT(area, 256 * 256 * 3 / 4);
}

TEST(SkylinePacker, RefusesWhatCannotFit) {
    SkylinePacker packer({64, 32});
    EXPECT_FALSE(packer.Place({65, 1}));
    EXPECT_FALSE(packer.Place({0, 4}));
    EXPECT_EQ(packer.Place({64, 30}), glm::ivec2(0, 0));
    EXPECT_EQ(packer.Place({10, 2}), glm::ivec2(0, 30));
    EXPECT_FALSE(packer.Place({10, 3}));
    EXPECT_EQ(packer.Place({54, 2}), glm::ivec2(10, 30));
    // 1920 + 20 + 108 units fill all 2048, so even one unit is refused.
    EXPECT_FALSE(packer.Place({1, 1}));
}

}  // namespace

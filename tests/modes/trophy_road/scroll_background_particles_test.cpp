#include "modes/trophy_road/ui/scroll_background_particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using TrophyRoad::UI::ScrollBackgroundParticles;

// Three tiles of 500 over a view of 900: wherever the content stands, the tiles cover the view without a gap, and
// moving the content moves them by as much until one wraps round to the far end.
TEST(ScrollBackgroundParticles, TheTilesCoverTheViewWhereverTheContentStandsAndMoveWithIt) {
    constexpr int Count = 3;
    constexpr float Tile = 500, View = 900;
    for (float content : {0.f, 120.f, 499.f, 500.f, 1234.5f, 4000.f}) {
        std::vector<float> ys;
        for (int i = 0; i < Count; ++i) ys.push_back(ScrollBackgroundParticles::TileY(i, Count, Tile, View, content));
        std::ranges::sort(ys);
        EXPECT_LE(ys.front(), 0.f) << content;
        for (size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i] - ys[i - 1], Tile) << content;
        EXPECT_GE(ys.back() + Tile, View) << content;
    }
    EXPECT_FLOAT_EQ(ScrollBackgroundParticles::TileY(1, Count, Tile, View, 100) -
                        ScrollBackgroundParticles::TileY(1, Count, Tile, View, 60),
                    40.f)
        << "the tiles travel with the content";
}

}  // namespace

/*
 * Draws a disc as a coverage mask, turns it into a distance field and compares the texels with the
 * exact distance to the circle.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include <cmath>

// A disc drawn four times finer than the field: every texel within the spread reads its true distance to the
// circle, and texels beyond it saturate.
TEST(DistanceField, MeasuresTheDistanceToTheEdge) {
    constexpr int Oversample = 4, Side = 48;
    constexpr float Spread = 6, Radius = 14;
    const glm::vec2 centre{24, 24};
    std::vector<uint8_t> coverage(Side * Oversample * Side * Oversample);
    for (int y = 0; y < Side * Oversample; ++y) {
        for (int x = 0; x < Side * Oversample; ++x) {
            // The centre of the fine pixel in field units: pixel 0 lies at 0.5 / 4 = 0.125.
            glm::vec2 at = (glm::vec2(x, y) + 0.5f) / float(Oversample);
            coverage[y * Side * Oversample + x] = glm::distance(at, centre) < Radius ? 255 : 0;
        }
    }
    std::vector<uint8_t> field;
    DistanceField::Scratch scratch;
    DistanceField::Make({Side * Oversample, Side * Oversample, coverage}, Oversample, Spread, field, scratch);
    ASSERT_EQ(field.size(), size_t(Side * Side));

    float worst = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float truth = Radius - glm::distance(glm::vec2(x, y) + 0.5f, centre);
            // Undoes the encoding: a middle value is the edge, 255 is 6 texels inside and 0 is 6
            // texels outside.
            const float read = (float(field[y * Side + x]) / 255.f - 0.5f) * 2 * Spread;
            // Texels between 5.5 and 6.5 from the edge fall in neither branch, since a small error
            // there decides whether they saturate.
            if (std::abs(truth) < Spread - 0.5f) {
                worst = std::max(worst, std::abs(read - truth));
            } else if (std::abs(truth) > Spread + 0.5f) {
                EXPECT_EQ(field[y * Side + x], truth > 0 ? 255 : 0) << x << "," << y;
            }
        }
    }
    EXPECT_LT(worst, 0.2f) << "texels";
}

#include "engine/render/texture_atlas.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_fixture.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "platform/window_image.h"

namespace {

/// A 64-unit canvas over the 64-pixel window, drawing regions of an atlas.
class Atlas : public RenderTest {
protected:
    PixelImage Draw(const TextureAtlas::Region& region, glm::vec2 min, glm::vec2 max) {
        renderer->BeginFrame(window.DrawableSize());
        CameraView clear{.clearColor = glm::vec4(0, 0, 0, 1)};
        renderer->Draw(clear, {});
        batch.Begin(glm::orthoLH(0.f, 64.f, 0.f, 64.f, -1.f, 1.f));
        batch.Draw({.rect = {min, max, region.uvMin, region.uvMax}, .texture = region.page});
        batch.End();
        return window.ReadPixels();
    }

    SpriteBatch batch{*renderer, *shaders};
};

TEST_F(Atlas, APictureReadsBackAsItWasTheRightWayUp) {
    PixelImage picture({48, 48}, {0, 0, 255, 255});
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) picture.Set(x, y, {255, 0, 0, 255});  // the top half, as files hold rows
    TextureAtlas atlas(256);
    atlas.Add(PixelImage({40, 24}, {0, 255, 0, 255}));
    const auto region = atlas.Add(picture);
    const auto image = Draw(region, {0, 16}, {48, 64});  // at one texel a pixel, in the window's top left
    for (const int x : {0, 23, 47}) {
        EXPECT_EQ(glm::ivec4(image.At(x, 0)), glm::ivec4(255, 0, 0, 255)) << x;
        EXPECT_EQ(glm::ivec4(image.At(x, 23)), glm::ivec4(255, 0, 0, 255)) << x;
        EXPECT_EQ(glm::ivec4(image.At(x, 24)), glm::ivec4(0, 0, 255, 255)) << x;
        EXPECT_EQ(glm::ivec4(image.At(x, 47)), glm::ivec4(0, 0, 255, 255)) << x;
    }
}

TEST_F(Atlas, NeighboursNeverBleedIntoAPictureEvenAtItsSmallestLevel) {
    TextureAtlas atlas(256);
    std::vector<TextureAtlas::Region> greens;
    for (int i = 0; i < 4; ++i) greens.push_back(atlas.Add(PixelImage({37, 21}, {0, 255, 0, 255})));
    const auto red = atlas.Add(PixelImage({37, 21}, {255, 0, 0, 255}));
    for (int i = 0; i < 4; ++i) greens.push_back(atlas.Add(PixelImage({37, 21}, {0, 255, 0, 255})));
    EXPECT_EQ(atlas.PageCount(), 1);
    for (const auto& green : greens) {
        EXPECT_EQ(green.page, red.page);
        const bool apart = green.uvMax.x <= red.uvMin.x || red.uvMax.x <= green.uvMin.x ||
                           green.uvMax.y <= red.uvMin.y || red.uvMax.y <= green.uvMin.y;
        EXPECT_TRUE(apart);
    }
    // Drawn at an eighth of its size and less, the picture is read from the last level, whose texels each cover
    // 8x8 of the page: still wholly red to its very edge, with nothing of a neighbour or of the space between.
    for (const float width : {5.f, 4.6f, 3.f}) {
        const auto image = Draw(red, {10, 10}, {10 + width, 10 + width * 21 / 37});
        for (int x = 10; x < 10 + int(width); ++x) {
            EXPECT_EQ(glm::ivec4(image.At(x, 53)), glm::ivec4(255, 0, 0, 255)) << width << " at " << x;
        }
    }
}

TEST_F(Atlas, TakesSmallPicturesOnlyAndStartsPagesWhenFull) {
    TextureAtlas atlas(256);
    EXPECT_TRUE(atlas.Takes({112, 112}));   // its cell with margins, 128 square, is a quarter of the page
    EXPECT_FALSE(atlas.Takes({113, 112}));  // one texel more takes another block
    EXPECT_FALSE(atlas.Takes({0, 10}));
    EXPECT_THROW(atlas.Add(PixelImage({250, 8}, {255, 255, 255, 255})), std::invalid_argument);
    std::vector<const Texture*> pages;
    for (int i = 0; i < 17; ++i) pages.push_back(atlas.Add(PixelImage({48, 48}, {255, 255, 255, 255})).page);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(pages.front(), pages[15]);  // sixteen cells of 8x8 blocks fill a page of 32x32 blocks
    EXPECT_NE(pages.front(), pages.back());
}

TEST_F(Atlas, AnAlignedUpdateRefusesWhatWouldMixNeighboursIntoItsLevels) {
    Texture page({64, 64}, TextureFormat::RGBA8, TextureSettings{.mipLevels = 3});
    const std::vector<std::uint8_t> block(16 * 8 * 4, 255);
    EXPECT_NO_THROW(page.UpdateAligned({8, 16}, {16, 8}, block));
    EXPECT_THROW(page.UpdateAligned({4, 16}, {16, 8}, block), std::invalid_argument);
    EXPECT_THROW(page.UpdateAligned({56, 0}, {16, 8}, block), std::invalid_argument);
    Texture whole({64, 64}, TextureFormat::RGBA8);
    EXPECT_THROW(whole.UpdateAligned({8, 16}, {16, 8}, block), std::invalid_argument);
}

}  // namespace

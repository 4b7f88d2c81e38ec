/*
 * Checks textures mainly by drawing them with the sprite batcher and reading the window back, and
 * checks mip chains and shaders through the values they report. Vertical direction needs care
 * throughout: the drawing space, v and Texture::Update count from the bottom, while PixelImage and
 * ReadPixels have row 0 at the top. A sprite drawn at y = 0 is therefore read near row 63.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mip_chain.h"
#include "engine/render/render_fixture.h"
#include "engine/render/sprite_batch.h"

namespace {

class Textures : public RenderTest {
protected:
    /// Draws the texture over the whole window through the sprite batcher, v = 0 at the bottom.
    PixelImage Show(const Texture& texture) {
        // The batch covers 64 units over the 64-pixel window, so one unit is one pixel. The quad
        // fills all of it, which is why nothing is cleared first.
        SpriteBatch batch(*renderer, *shaders);
        renderer->BeginFrame(window.DrawableSize());
        batch.Begin(glm::orthoLH(0.f, 64.f, 0.f, 64.f, -1.f, 1.f));
        batch.Draw({.rect = {{0.f, 0.f}, {64.f, 64.f}}, .texture = &texture});
        batch.End();
        return window.ReadPixels();
    }
};

TEST_F(Textures, APictureLoadsTheRightWayUpWithVZeroAtTheBottom) {
    // Only the top row is red, so a flipped load would show red at the bottom. Nearest filtering
    // without mipmaps keeps each texel a flat block of 16 pixels, and the rows read below, 2 and
    // 60, lie in the first and last block.
    PixelImage picture({4, 4});
    for (int x = 0; x < 4; ++x) {
        picture.Set(x, 0, {255, 0, 0, 255});  // the top row of the file
        for (int y = 1; y < 4; ++y) picture.Set(x, y, {0, 0, 255, 255});
    }
    TempFolder folder;
    picture.SavePng(folder.Path() / "picture.png");
    const auto texture =
        Texture::Load(folder.Path() / "picture.png", {.mipmaps = false, .filter = TextureFilter::Nearest});
    EXPECT_EQ(texture->Size(), glm::ivec2(4, 4));

    const auto shown = Show(*texture);
    EXPECT_EQ(shown.At(32, 2), glm::u8vec4(255, 0, 0, 255));  // the top of the screen
    EXPECT_EQ(shown.At(32, 60), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(Textures, UpdatesReplaceARectangleCountedFromTheBottomLeft) {
    std::vector<std::uint8_t> black(8 * 8, 0), white(4 * 4, 255);
    Texture texture({8, 8}, TextureFormat::R8, black, {.mipmaps = false, .filter = TextureFilter::Nearest});
    // The white square covers texels 4 to 7 across and the lowest four rows. Each texel is 8
    // pixels wide, so it appears from pixel 32 in both directions of the window. Counted from the
    // top, it would light (48, 16) instead.
    texture.Update({4, 0}, {4, 4}, white);
    const auto shown = Show(texture);
    EXPECT_GT(shown.At(48, 48).r, 200);  // bottom right
    EXPECT_LT(shown.At(16, 48).r, 50);
    EXPECT_LT(shown.At(48, 16).r, 50);
}

TEST(MipChain, EachLevelHalvesTheOneAboveDownToOneTexelAndAveragesItsBlocks) {
    // The levels listed leave out the picture itself, so index 0 is the first halving. Odd sizes
    // round down but never below 1: 5x3 gives 2x1 and then 1x1, and a 1x1 picture has no levels.
    const struct {
        glm::ivec2 size;
        std::vector<glm::ivec2> levels;
    } cases[] = {{{4, 4}, {{2, 2}, {1, 1}}}, {{5, 3}, {{2, 1}, {1, 1}}}, {{1, 4}, {{1, 2}, {1, 1}}}, {{1, 1}, {}}};
    for (const auto& c : cases) {
        // Two channels of one value: averaging must return exactly 90 at odd sizes too, where a
        // wrong divisor or a read outside the block would change it.
        const std::vector<std::uint8_t> pixels(std::size_t(c.size.x) * c.size.y * 2, 90);
        const MipChain chain(c.size, 2, pixels);
        ASSERT_EQ(chain.LevelCount(), c.levels.size()) << c.size.x << "x" << c.size.y;
        for (std::size_t i = 0; i < chain.LevelCount(); ++i) {
            EXPECT_EQ(chain.LevelSize(i), c.levels[i]) << c.size.x << "x" << c.size.y << " level " << i + 1;
            const auto level = chain.LevelPixels(i);
            EXPECT_EQ(std::vector(level.begin(), level.end()),
                      std::vector<std::uint8_t>(std::size_t(c.levels[i].x) * c.levels[i].y * 2, 90));
        }
    }
    // Rows from the bottom: 0 10 | 20 30 over 40 50 | 60 70.
    const std::vector<std::uint8_t> grey = {0, 10, 20, 30, 40, 50, 60, 70};
    const MipChain chain({4, 2}, 1, grey);
    // The first block holds 0, 10, 40 and 50, with mean 25; the second 20, 30, 60 and 70, with
    // mean 45. The last level averages those two to 35.
    EXPECT_EQ(chain.LevelPixels(0)[0], 25);
    EXPECT_EQ(chain.LevelPixels(0)[1], 45);
    EXPECT_EQ(chain.LevelPixels(1)[0], 35);
    // Seven bytes are one short of the eight that 4x2 with one channel needs.
    EXPECT_THROW(MipChain({4, 2}, 1, std::span(grey).first(7)), std::invalid_argument);
}

TEST_F(Textures, AMipmappedPictureDrawnSmallShowsTheMeanOfItsTexels) {
    PixelImage checks({64, 64});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checks.Set(x, y, (x + y) % 2 ? glm::u8vec4(255) : glm::u8vec4(0, 0, 0, 255));
    const auto texture = Texture::FromImage(checks);
    SpriteBatch batch(*renderer, *shaders);
    renderer->BeginFrame(window.DrawableSize());
    batch.Begin(glm::orthoLH(0.f, 64.f, 0.f, 64.f, -1.f, 1.f));
    // Shrinking 64 texels to 8 pixels makes each pixel cover an 8x8 block, half white and half
    // black, with a mean of 127.5. The tolerance of 12 leaves room for filtering and rounding.
    batch.Draw({.rect = {{0.f, 0.f}, {8.f, 8.f}}, .texture = texture.get()});
    batch.End();
    const glm::u8vec4 shown = window.ReadPixels().At(4, 60);
    EXPECT_NEAR(shown.r, 128, 12);
    EXPECT_NEAR(shown.g, 128, 12);
}

TEST_F(Textures, BadSizesAndMissingFilesAreRefused) {
    const std::vector<std::uint8_t> pixels(10);
    // 2x2 texels of RGBA8 need 16 bytes, and only 10 are given.
    EXPECT_THROW(Texture({2, 2}, TextureFormat::RGBA8, pixels), std::invalid_argument);
    Texture texture({2, 2}, TextureFormat::R8, std::span(pixels).first(4));
    // The byte count is right for 2x2, so it is the rectangle that must be refused: from (1, 1) it
    // reaches 3 in a texture of size 2.
    EXPECT_THROW(texture.Update({1, 1}, {2, 2}, std::span(pixels).first(4)), std::invalid_argument);
    try {
        Texture::Load("/nowhere/art.png");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const std::runtime_error& error) {
        // The message must carry the path, so that a failed load says which file it wanted.
        EXPECT_NE(std::string(error.what()).find("/nowhere/art.png"), std::string::npos);
    }
}

TEST_F(Textures, ShadersThatDoNotCompileNameThemselves) {
    try {
        // The first source is valid and only the second is broken, so the error has to come from
        // compiling the second stage and still name the shader.
        Shader("broken", "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }", "#version 300 es\nnope");
        ADD_FAILURE() << "compiled a broken shader";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'broken'"), std::string::npos) << error.what();
    }
}

TEST_F(Textures, ShadersReadTheirDefaultsAndKeywordsFromTheirSources) {
    const auto card = shaders->Get("card:SHINY");
    // The same pointer must come back for the same name and keyword.
    EXPECT_EQ(shaders->Get("card:SHINY"), card);  // compiled once
    EXPECT_EQ(card->Defaults().GetVector(ShaderProperty::Id("_Color")), glm::vec4(1.f));
    EXPECT_EQ(card->Defaults().GetVector(ShaderProperty::Id("_TilingAndOffset")), glm::vec4(1.f, 1.f, 0.f, 0.f));
    const auto* frame = card->Find(ShaderProperty::Id("_Template_Texture"));
    // Stops the test here on null, because the next check reads through the pointer.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->fallback, Shader::TextureDefault::Clear);
    for (const char* name : {"_MainTex", "_Holo_Offset", "_Shiny_Value_1", "_Shiny_Value_2", "_BlackAndWhite",
                             "_Filter_Color", "_Template_Texture_ST"})
        EXPECT_NE(card->Find(ShaderProperty::Id(name)), nullptr) << name;
    // Without the keyword the foil, and the properties only it reads, are compiled out.
    EXPECT_EQ(shaders->Get("card")->Find(ShaderProperty::Id("_Holo_Offset")), nullptr);
}

}  // namespace

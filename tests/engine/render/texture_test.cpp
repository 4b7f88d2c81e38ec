#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_fixture.h"
#include "engine/render/sprite_batch.h"

namespace {

class Textures : public RenderTest {
protected:
    /// Draws the texture over the whole window through the sprite batcher, v = 0 at the bottom.
    PixelImage Show(const Texture& texture) {
        SpriteBatch batch(*renderer, *shaders);
        renderer->BeginFrame(window.DrawableSize());
        batch.Begin(glm::orthoLH(0.f, 64.f, 0.f, 64.f, -1.f, 1.f));
        batch.Draw({.rect = {{0.f, 0.f}, {64.f, 64.f}}, .texture = &texture});
        batch.End();
        return window.ReadPixels();
    }
};

TEST_F(Textures, APictureLoadsTheRightWayUpWithVZeroAtTheBottom) {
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
    texture.Update({4, 0}, {4, 4}, white);
    const auto shown = Show(texture);
    EXPECT_GT(shown.At(48, 48).r, 200);  // bottom right
    EXPECT_LT(shown.At(16, 48).r, 50);
    EXPECT_LT(shown.At(48, 16).r, 50);
}

TEST_F(Textures, BadSizesAndMissingFilesAreRefused) {
    const std::vector<std::uint8_t> pixels(10);
    EXPECT_THROW(Texture({2, 2}, TextureFormat::RGBA8, pixels), std::invalid_argument);
    Texture texture({2, 2}, TextureFormat::R8, std::span(pixels).first(4));
    EXPECT_THROW(texture.Update({1, 1}, {2, 2}, std::span(pixels).first(4)), std::invalid_argument);
    try {
        Texture::Load("/nowhere/art.png");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nowhere/art.png"), std::string::npos);
    }
}

TEST_F(Textures, ShadersThatDoNotCompileNameThemselves) {
    try {
        Shader("broken", "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }", "#version 300 es\nnope");
        ADD_FAILURE() << "compiled a broken shader";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'broken'"), std::string::npos) << error.what();
    }
}

TEST_F(Textures, ShadersReadTheirDefaultsAndKeywordsFromTheirSources) {
    const auto card = shaders->Get("card:SHINY");
    EXPECT_EQ(shaders->Get("card:SHINY"), card);  // compiled once
    EXPECT_EQ(card->Defaults().GetVector(ShaderProperty::Id("_Color")), glm::vec4(1.f));
    EXPECT_EQ(card->Defaults().GetVector(ShaderProperty::Id("_TilingAndOffset")), glm::vec4(1.f, 1.f, 0.f, 0.f));
    const auto* frame = card->Find(ShaderProperty::Id("_Template_Texture"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->fallback, Shader::TextureDefault::Clear);
    for (const char* name : {"_MainTex", "_Holo_Offset", "_Shiny_Value_1", "_Shiny_Value_2", "_BlackAndWhite",
                             "_Filter_Color", "_Template_Texture_ST"})
        EXPECT_NE(card->Find(ShaderProperty::Id(name)), nullptr) << name;
    // Without the keyword the foil, and the properties only it reads, are compiled out.
    EXPECT_EQ(shaders->Get("card")->Find(ShaderProperty::Id("_Holo_Offset")), nullptr);
}

}  // namespace

/*
 * Draws quads and glyphs through a SpriteBatch into a window, then checks the pixels read back and
 * the renderer's draw count. Tests queue their work between the fixture's Begin, which clears the
 * frame to black and starts the batch, and its End, which closes the batch before reading the
 * window. The pixels show that later quads cover earlier ones and the count shows how many were
 * merged, so together they catch a batch that merges too much or too little. Counts are per frame,
 * so one test can run Begin and End twice.
 */
#include "engine/render/sprite_batch.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/material.h"
#include "engine/render/property_block.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"

namespace {

/// A 64-unit canvas over the 64-pixel window.
class Sprites : public RenderTest {
protected:
    // The empty Draw is there for its clear: opaque black gives blends and samples a known
    // background. It has to precede the batch, or it would wipe the quads.
    void Begin() {
        renderer->BeginFrame(window.DrawableSize());
        CameraView clear{.clearColor = glm::vec4(0, 0, 0, 1)};
        renderer->Draw(clear, {});
        batch.Begin(glm::orthoLH(0.f, 64.f, 0.f, 64.f, -1.f, 1.f));
    }

    PixelImage End() {
        batch.End();
        return window.ReadPixels();
    }

    /// The pixel at canvas (x, y), counted from the bottom left.
    static glm::ivec4 At(const PixelImage& image, int x, int y) { return glm::ivec4(image.At(x, 63 - y)); }

    // This initializer dereferences both pointers during construction, so RenderTest must have set
    // them in its constructor; SetUp would run too late.
    SpriteBatch batch{*renderer, *shaders};
    std::shared_ptr<Texture> white = Texture::Solid({255, 255, 255, 255});
    std::shared_ptr<Texture> grey = Texture::Solid({128, 128, 128, 255});
};

TEST_F(Sprites, QuadsOfOneTextureShareADrawUnlessAnotherOverlapsBetweenThem) {
    Begin();
    for (int i = 0; i < 10; ++i) batch.Draw({.rect = {{float(i), 0.f}, {float(i) + 1.f, 1.f}}, .texture = white.get()});
    batch.Draw({.rect = {{0.f, 2.f}, {1.f, 3.f}}, .texture = grey.get()});
    batch.Draw({.rect = {{0.f, 4.f}, {1.f, 5.f}}, .texture = white.get()});  // clear of the grey: drawn with the row
    End();
    EXPECT_EQ(renderer->Stats().drawCalls, 2);

    // Here the second white quad lies over the grey one, so it must come after it.
    Begin();
    batch.Draw({.rect = {{0.f, 0.f}, {8.f, 8.f}}, .texture = white.get()});
    batch.Draw({.rect = {{16.f, 0.f}, {32.f, 16.f}}, .texture = grey.get()});
    // This quad touches neither of the others, so it can join the first white one's draw although
    // grey was queued in between.
    batch.Draw({.rect = {{40.f, 0.f}, {48.f, 8.f}}, .texture = white.get()});
    batch.Draw({.rect = {{20.f, 4.f}, {28.f, 12.f}}, .texture = white.get()});
    const auto image = End();
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
    EXPECT_EQ(At(image, 24, 8), glm::ivec4(255, 255, 255, 255));
    EXPECT_EQ(At(image, 18, 2), glm::ivec4(128, 128, 128, 255));
    EXPECT_EQ(At(image, 44, 4), glm::ivec4(255, 255, 255, 255));
}

TEST_F(Sprites, NestedClipsIntersectAndCutQuadsCleanly) {
    Begin();
    batch.PushClip({8.f, 8.f}, {40.f, 40.f});
    // Clips are given as min and max corners. This one meets the outer clip in (24, 8) to (40,
    // 40), which is all that the red quad may fill.
    batch.PushClip({24.f, 0.f}, {64.f, 64.f});
    batch.Draw({.rect = {{0.f, 0.f}, {64.f, 64.f}}, .color = {1, 0, 0, 1}});
    batch.PopClip();
    batch.Draw({.rect = {{0.f, 48.f}, {64.f, 64.f}}, .color = {0, 1, 0, 1}});  // wholly outside the outer clip
    batch.PopClip();
    batch.Draw({.rect = {{0.f, 56.f}, {8.f, 64.f}}, .color = {0, 0, 1, 1}});
    const auto image = End();

    EXPECT_EQ(At(image, 30, 30), glm::ivec4(255, 0, 0, 255));  // inside both
    EXPECT_EQ(At(image, 16, 30), glm::ivec4(0, 0, 0, 255));    // inside the outer clip only
    EXPECT_EQ(At(image, 30, 44), glm::ivec4(0, 0, 0, 255));    // above both
    EXPECT_EQ(At(image, 30, 52), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(At(image, 4, 60), glm::ivec4(0, 0, 255, 255));  // unclipped again
    EXPECT_EQ(renderer->Stats().drawCalls, 1);                // clips don't break the batch
}

TEST_F(Sprites, QuadsWhollyOutsideTheirClipAreLeftOut) {
    Begin();
    batch.PushClip({0.f, 0.f}, {32.f, 32.f});
    // Both white quads start at x = 40, past the clip's right edge at 32. Had they been kept,
    // their texture would have cost a second draw.
    batch.Draw({.rect = {{40.f, 0.f}, {64.f, 20.f}}, .texture = white.get()});
    batch.Draw({.rect = {{0.f, 0.f}, {10.f, 10.f}}, .texture = grey.get()});
    batch.Draw({.rect = {{40.f, 40.f}, {64.f, 64.f}}, .texture = white.get()});
    batch.PopClip();
    End();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);  // only the grey quad, with no texture switch around it
}

TEST_F(Sprites, GroupAlphasMultiply) {
    Begin();
    batch.PushAlpha(0.5f);
    batch.PushAlpha(0.5f);
    // With neither colour nor texture given, the quad is plain white, so its red over black is the
    // combined alpha: 0.5 * 0.5 * 255, about 64.
    batch.Draw({.rect = {{0.f, 0.f}, {64.f, 64.f}}});
    batch.PopAlpha();
    batch.PopAlpha();
    // Both stacks are empty by now. A pop that throws must leave the batch usable, since End still
    // has to draw the quad queued above.
    EXPECT_THROW(batch.PopAlpha(), std::logic_error);
    EXPECT_THROW(batch.PopClip(), std::logic_error);
    const auto image = End();
    EXPECT_NEAR(At(image, 32, 32).r, 64, 2);
}

/// A disc in a 32-texel field spread over 4 texels: its edge at radius 8.
constexpr float Spread = 4.f;
Texture DiscField() {
    constexpr int Size = 32;
    std::vector<std::uint8_t> field(Size * Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Signed distance from the texel's centre to the disc's edge: negative inside,
            // positive outside. The half moves from the texel's corner to its centre.
            const float distance = glm::length(glm::vec2(x, y) + 0.5f - 16.f) - 8.f;
            // Maps the edge to 0.5, 4 texels inside to 1 and 4 texels outside to 0. A texel 2
            // outside gets 0.5 - 2 / 8 = 0.25, stored as 63.
            field[y * Size + x] = std::uint8_t(glm::clamp(0.5f - distance / (2.f * Spread), 0.f, 1.f) * 255.f);
        }
    return Texture({Size, Size}, TextureFormat::R8, field, {.mipmaps = false});
}

TEST_F(Sprites, TextDrawsItsDropThenItsOutlineAndFill) {
    const Texture atlas = DiscField();

    // Drawn at twice the atlas's size: the fill reaches radius 16 on the canvas, the outline 4 units further.
    const GlyphDraw glyph{.rect = {{0.f, 0.f}, {64.f, 64.f}},
                          .color = {1, 1, 1, 1},
                          .outlineColor = {1, 0, 0, 1},
                          .outlineWidth = 4.f,
                          .shadowColor = {0, 0, 1, 1},
                          .shadowOffset = {6.f, -6.f}};
    Begin();
    // Spread must match the value the field was built with, as it relates stored values to
    // distances. The outline's 4 canvas units are 2 texels here, well within the 4 that the field
    // can express.
    batch.DrawText(std::span(&glyph, 1), atlas, Spread);
    const auto image = End();

    EXPECT_EQ(At(image, 32, 32), glm::ivec4(255, 255, 255, 255));  // fill
    EXPECT_EQ(At(image, 32, 50), glm::ivec4(255, 0, 0, 255));      // outline above the fill
    EXPECT_EQ(At(image, 32, 56), glm::ivec4(0, 0, 0, 255));        // beyond the outline
    // The drop is centred on (38, 26), which puts this pixel about 18.5 away: beyond the fill's
    // radius of 16 but within the outline's 20, so the drop takes the outlined shape. The glyph
    // itself, centred on (32, 32), does not reach here.
    EXPECT_EQ(At(image, 38, 7), glm::ivec4(0, 0, 255, 255));       // the drop, down and to the right
    // Catches an offset applied backwards: a drop centred on (26, 38) would cover this pixel,
    // about 19.3 away.
    EXPECT_EQ(At(image, 20, 56), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
}

TEST_F(Sprites, PicturesPlainColourAndTextOfOnePageShareOneDrawInTheirOrder) {
    const Texture glyphs = DiscField();
    const GlyphDraw glyph{.rect = {{0.f, 0.f}, {64.f, 64.f}}, .color = {1, 1, 1, 1}};
    Begin();
    batch.Draw({.rect = {{0.f, 0.f}, {64.f, 64.f}}, .color = {1, 0, 0, 1}});
    batch.Draw({.rect = {{0.f, 0.f}, {32.f, 64.f}}, .texture = grey.get()});
    batch.DrawText(std::span(&glyph, 1), glyphs, Spread);
    batch.Draw({.rect = {{30.f, 30.f}, {34.f, 34.f}}, .color = {0, 0, 1, 1}});
    // Colour multiplies the texture: green times grey leaves 128 in green and nothing in red or
    // blue.
    batch.Draw({.rect = {{0.f, 60.f}, {4.f, 64.f}}, .color = {0, 1, 0, 1}, .texture = grey.get()});
    auto image = End();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(At(image, 48, 4), glm::ivec4(255, 0, 0, 255));       // plain colour
    EXPECT_EQ(At(image, 8, 4), glm::ivec4(128, 128, 128, 255));    // the picture over it
    EXPECT_EQ(At(image, 24, 32), glm::ivec4(255, 255, 255, 255));  // the glyph over both
    EXPECT_EQ(At(image, 32, 32), glm::ivec4(0, 0, 255, 255));      // plain colour over the glyph
    EXPECT_EQ(At(image, 2, 62), glm::ivec4(0, 128, 0, 255));       // the picture tinted, last

    // A second picture texture takes a draw of its own; the text joins the later one and still covers both.
    Begin();
    batch.Draw({.rect = {{0.f, 0.f}, {32.f, 64.f}}, .texture = grey.get()});
    batch.Draw({.rect = {{32.f, 0.f}, {64.f, 64.f}}, .color = {1, 0, 0, 1}, .texture = white.get()});
    // In the first draw the text would lose its right half to the second picture, which covers x
    // from 32 to 64.
    batch.DrawText(std::span(&glyph, 1), glyphs, Spread);
    image = End();
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
    EXPECT_EQ(At(image, 24, 32), glm::ivec4(255, 255, 255, 255));
    EXPECT_EQ(At(image, 8, 4), glm::ivec4(128, 128, 128, 255));
    EXPECT_EQ(At(image, 60, 4), glm::ivec4(255, 0, 0, 255));
}

TEST_F(Sprites, AMaterialOfItsOwnDrawsWithItsBlend) {
    Material additive(shaders->Get("ui"), {.queue = RenderQueue::Transparent,
                                           .blend = BlendMode::Additive,
                                           .cull = CullMode::None,
                                           .depthWrite = false,
                                           .depthTest = false});
    Begin();
    batch.Draw({.rect = {{0.f, 0.f}, {64.f, 64.f}}, .color = {0.25f, 0, 0, 1}});
    // Red adds up to 0.25 + 0.25 = 0.5, about 128. Ordinary alpha blending at alpha 1 would
    // replace the red below and leave about 64.
    batch.Draw({.rect = {{0.f, 0.f}, {64.f, 64.f}}, .color = {0.25f, 0.5f, 0, 1}, .material = &additive});
    const auto image = End();
    EXPECT_NEAR(At(image, 32, 32).r, 128, 2);
    EXPECT_NEAR(At(image, 32, 32).g, 128, 2);
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(Sprites, PerImagePropertiesReachTheShaderAndKeepImagesApart) {
    // Borrowing the batch's own UI state leaves the shader as the difference from the default
    // material.
    Material card(shaders->Get("ui_card"), batch.UiMaterial().state);
    PropertyBlock red, blue;
    red.SetTexture("_BorderTex", white);
    red.SetColor("_BorderColor", {1, 0, 0, 1});
    blue.SetTexture("_BorderTex", white);
    // The blocks share a border texture and differ in colour alone, which must be enough to keep
    // their images in separate draws.
    blue.SetColor("_BorderColor", {0, 0, 1, 1});
    Begin();
    batch.Draw({.rect = {{0.f, 0.f}, {32.f, 64.f}}, .material = &card, .properties = &red});
    batch.Draw({.rect = {{32.f, 0.f}, {64.f, 64.f}}, .material = &card, .properties = &blue});
    // Shares the blue block with the quad beneath it, so the two merge and the total stays at 2.
    // It ends at y = 32, so the sample at (48, 32) still reads the taller quad.
    batch.Draw({.rect = {{32.f, 0.f}, {64.f, 32.f}}, .material = &card, .properties = &blue});
    const auto image = End();
    EXPECT_EQ(At(image, 16, 32), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(At(image, 48, 32), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

}  // namespace

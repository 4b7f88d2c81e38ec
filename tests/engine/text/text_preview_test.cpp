/*
 * Lays out a few sample texts, draws them on the CPU and saves each as a PNG with a close-up
 * beside it. The automatic check is coarse: it counts pixels that have exactly the face or the
 * outline colour, and leaves finer judgement to the person looking.
 */
#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "support/paths.h"
#include "text_preview.h"

namespace {

const glm::u8vec4 Night{0x46, 0x29, 0x7F, 255};
const glm::u8vec4 Cream{0xFF, 0xF4, 0xDC, 255};
const glm::u8vec4 Ink{0x2B, 0x12, 0x38, 255};

// Sets up display text: one unwrapped line in the middle of its box, with outline and shadow. The
// face and outline colours stay at their defaults.
TextSettings Display(Font* font, float size, glm::vec2 box) {
    TextSettings settings;
    settings.font = font;
    settings.size = size;
    settings.box = box;
    settings.horizontal = HorizontalAlignment::Centre;
    settings.vertical = VerticalAlignment::Middle;
    settings.wrap = false;
    settings.effects.outlineWidth = 0.11f;
    settings.effects.shadowOffset = {0, -0.075f};
    return settings;
}

struct Sample {
    const char* name;
    const char* text;
    int weight;
    float size;
    glm::ivec2 image;
    bool display;
    glm::ivec2 zoomAt;  // the top-left corner of a close-up
};

}  // namespace

// Renders the house styles to PNG files in the build folder for a person to look at, and checks that each shows
// its face, and for display text its outline, where the layout put the text.
TEST(TextPreview, DrawsTheHouseStyles) {
    FontLibrary library;
    library.Open(BakedAssetsPath() / "fonts");
    const Sample samples[] = {
        {"hero", "Legendary!", 900, 116, {760, 200}, true, {300, 40}},
        {"button", "Next card", 900, 64, {460, 120}, true, {60, 10}},
        {"small", "Claim x2 · 1,250", 800, 34, {360, 70}, true, {20, 0}},
        {"body",
         "Open a pack to find new cards. <b>Legendary</b> cards shine in <color=#F0428A>gold and pink</color>; "
         "a café in Zürich sells <sprite name=\"coin\"> 50 packs, naïve or not. Tap <size=120%>Next</size> to "
         "carry on.",
         700,
         34,
         {640, 300},
         false},
        {"japanese", "カードを開けよう！伝説のカードが出た。", 800, 40, {820, 110}, true, {20, 10}},
    };
    TextLayout layout;
    TextMesh mesh;
    for (const auto& sample : samples) {
        // The box is 40 smaller than the image each way and is drawn at (20, 20), which leaves a
        // margin of 20 for outlines and shadows.
        const glm::vec2 box = glm::vec2(sample.image) - 40.f;
        TextSettings settings = Display(library.Find("M PLUS 2", sample.weight), sample.size, box);
        if (!sample.display) {
            // Body text loses its effects and takes Ink, the colour counted as outline below, for
            // its face.
            settings.effects = {};
            settings.colour = Ink;
            settings.wrap = true;
            settings.horizontal = HorizontalAlignment::Left;
        }
        layout.Build(sample.text, settings, mesh);
        TextPreview preview(sample.image, sample.display ? Night : Cream);
        preview.Draw(mesh, library.Atlas(), {20, 20});
        const auto folder = BakedAssetsPath().parent_path() / "previews" / "text";
        preview.SavePng(folder / (std::string(sample.name) + ".png"));
        // The close-up shows 200 by 100 pixels at 800 by 400. Where the image is lower than that,
        // as with "small" at 70, Zoomed repeats the edge row.
        preview.Zoomed(sample.zoomAt, {200, 100}, 4).SavePng(folder / (std::string(sample.name) + "-zoomed.png"));

        int face = 0, outline = 0;
        for (int y = 0; y < sample.image.y; ++y) {
            for (int x = 0; x < sample.image.x; ++x) {
                const glm::u8vec4 pixel = preview.At(x, y);
                // Only exact matches count, so the blended pixels along the edges are left out of
                // both totals.
                face += pixel == settings.colour;
                outline += pixel == Ink;
            }
        }
        EXPECT_GT(face, 200) << sample.name;
        // For body text both counts are of Ink, so the outline is checked for display text alone,
        // where it must have more than a quarter as many pixels as the face.
        if (sample.display) EXPECT_GT(outline, face / 4) << sample.name;
    }
}

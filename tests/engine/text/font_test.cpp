/*
 * Checks fonts against the baked assets: shaping, face data, look-up by weight, and saving and
 * loading made glyphs. A font puts its glyphs into an atlas that it is given, while a library
 * brings its own atlas for the fonts added to it. Advances are relative to the font size, so a
 * full-width character measures 1. The tests need the baked fonts folder on disk.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/text/font_library.h"
#include "support/paths.h"

namespace {

std::filesystem::path FontFile(std::string_view name) { return BakedAssetsPath() / "fonts" / name; }

// Shapes the text as one run, so kerning between neighbours shows up in the sum.
float Advance(Font& font, std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    font.Shape(text, 0, text.size(), glyphs);
    float sum = 0;
    for (const auto& glyph : glyphs) sum += glyph.advance;
    return sum;
}

}  // namespace

TEST(Font, KernsPairs) {
    GlyphAtlas atlas;
    Font font(FontFile("Mplus2-Bold.otf"), atlas);
    // The 0.02 margin keeps rounding from passing as kerning; "HH" below is the pair that must not
    // kern.
    EXPECT_LT(Advance(font, U"AV"), Advance(font, U"A") + Advance(font, U"V") - 0.02f);
    EXPECT_LT(Advance(font, U"To"), Advance(font, U"T") + Advance(font, U"o") - 0.02f);
    EXPECT_FLOAT_EQ(Advance(font, U"HH"), 2 * Advance(font, U"H"));
}

TEST(Font, ShapesJapaneseAndKeepsGraphemesTogether) {
    GlyphAtlas atlas;
    Font font(FontFile("Mplus2-Black.otf"), atlas);
    std::vector<ShapedGlyph> glyphs;
    const std::u32string text = U"伝説のカード";
    font.Shape(text, 0, text.size(), glyphs);
    ASSERT_EQ(glyphs.size(), text.size());
    for (uint32_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_NE(glyphs[i].glyph, 0u) << i;
        EXPECT_EQ(glyphs[i].cluster, i);
        EXPECT_NEAR(glyphs[i].advance, 1.f, 0.01f) << i;
    }

    glyphs.clear();
    const std::u32string decomposed = U"xe\u0301y";  // e and a combining acute
    font.Shape(decomposed, 0, decomposed.size(), glyphs);
    std::vector<uint32_t> clusters;
    for (const auto& glyph : glyphs) clusters.push_back(glyph.cluster);
    EXPECT_EQ(clusters.front(), 0u);
    // The code points are x = 0, e = 1, accent = 2 and y = 3, so the last cluster is 3 even though
    // the accent has joined the e.
    EXPECT_EQ(clusters.back(), 3u);
    EXPECT_EQ(std::ranges::count(clusters, 2u), 0) << "the accent starts no cluster of its own";
}

TEST(Font, ReadsItsFaceAndMetrics) {
    GlyphAtlas atlas;
    Font font(FontFile("Mplus2-ExtraBold.otf"), atlas);
    EXPECT_EQ(font.Family(), "M PLUS 2");
    EXPECT_EQ(font.Weight(), 800);
    EXPECT_GT(font.Metrics().ascender, font.Metrics().capHeight);
    EXPECT_LT(font.Metrics().descender, 0);
    EXPECT_GE(font.Metrics().lineHeight, font.Metrics().ascender - font.Metrics().descender);
    // A file that exists but is not a font must throw from the constructor.
    EXPECT_THROW(Font(BakedAssetsPath() / "fonts" / FontLibrary::BakedGlyphsFile, atlas), std::runtime_error);
}

TEST(FontLibrary, FindsTheNearestWeightAndTheBolderOne) {
    FontLibrary library;
    library.Open(BakedAssetsPath() / "fonts");
    ASSERT_EQ(library.Fonts().size(), 3u);
    const struct {
        int asked, found, bolder;
    } cases[] = {{700, 700, 800}, {800, 800, 900}, {900, 900, 900}, {400, 700, 800}, {850, 900, 900}};
    // Asking for 400 gives 700, the nearest there is. 850 lies midway between 800 and 900 and
    // takes the heavier. 900 has nothing bolder, so Bolder gives 900 again.
    for (const auto& c : cases) {
        Font* font = library.Find("M PLUS 2", c.asked);
        ASSERT_TRUE(font) << c.asked;
        EXPECT_EQ(font->Weight(), c.found) << c.asked;
        EXPECT_EQ(font->Bolder().Weight(), c.bolder) << c.asked;
    }
    EXPECT_EQ(library.Find("Nothing", 700), nullptr);
}

// The baked file holds exactly what making the glyphs now would give, so reading it back is as good as making them.
TEST(FontLibrary, BakedGlyphsMatchFreshOnes) {
    FontLibrary baked;
    baked.Open(BakedAssetsPath() / "fonts");
    FontLibrary fresh;
    Font& freshFont = fresh.Add(FontFile("Mplus2-Black.otf"));
    Font& bakedFont = *baked.Find("M PLUS 2", 900);
    for (char32_t c : U"Ag€é") {
        const uint32_t glyph = bakedFont.GlyphFor(c);
        // Must come before the call to Glyph, which makes a glyph on demand and would hide that
        // the file lacks it.
        ASSERT_TRUE(bakedFont.HasMade(glyph));
        const GlyphBox a = bakedFont.Glyph(glyph), b = freshFont.Glyph(glyph);
        ASSERT_EQ(a.size, b.size);
        EXPECT_EQ(a.offset, b.offset);
        for (int row = 0; row < a.size.y; ++row) {
            // The glyph may sit at different corners in the two atlases, so the boxes are compared
            // row by row, each from its own corner.
            auto texels = [&](const GlyphAtlas& atlas, const GlyphBox& box) {
                return atlas.Pixels(box.page).subspan(size_t(box.corner.y + row) * atlas.PageSize() + box.corner.x,
                                                      size_t(box.size.x));
            };
            ASSERT_TRUE(std::ranges::equal(texels(baked.Atlas(), a), texels(fresh.Atlas(), b))) << row;
        }
    }
    // Without the packer's state, glyphs made later could be placed over the loaded ones.
    EXPECT_GT(baked.Atlas().GetPage(0).packer.UsedHeight(), 100) << "the packer was restored";
}

TEST(FontLibrary, RefusesGlyphsMadeForOtherFontsOrBroken) {
    TempFolder folder;
    const auto file = folder.Path() / "glyphs";
    {
        FontLibrary bold;
        // Makes a single glyph, so the saved file has something in it.
        bold.Add(FontFile("Mplus2-Bold.otf")).Glyph(66);
        bold.SaveGlyphs(file);
    }
    FontLibrary black;
    black.Add(FontFile("Mplus2-Black.otf"));
    // The file is whole at this point; it is refused because it was made for Bold and this library
    // holds Black.
    EXPECT_FALSE(black.LoadGlyphs(file));
    EXPECT_FALSE(black.LoadGlyphs(folder.Path() / "missing"));
    EXPECT_EQ(black.Atlas().PageCount(), 0);

    FontLibrary bold;
    bold.Add(FontFile("Mplus2-Bold.otf"));
    // The font matches this time, so the missing 100 bytes are the only reason left to refuse the
    // file.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 100);
    EXPECT_FALSE(bold.LoadGlyphs(file));
    EXPECT_EQ(bold.Atlas().PageCount(), 0);
    // A refused load leaves no pages and no glyph marked as made, so the library can still make
    // its glyphs itself.
    EXPECT_FALSE(bold.Fonts()[0]->HasMade(66));
}

/*
 * Checks how marked-up text becomes glyph and sprite quads: wrapping, balancing, alignment,
 * automatic sizing, ellipsis, spacing and styles. Most tests first measure a piece of text in a
 * box with ample room, then set the box from that width, so that the expected breaks follow from
 * the font and need no fixed numbers. Coordinates run upwards, so later lines have smaller y.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/text/font_library.h"
#include "support/paths.h"

namespace {

// The font library is opened once and shared by the whole suite, while each test gets its own
// layout and mesh.
class TextLayoutTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new FontLibrary();
        library->Open(BakedAssetsPath() / "fonts");
    }
    static void TearDownTestSuite() { delete library; }

    TextSettings Settings(float size, glm::vec2 box, int weight = 700) {
        TextSettings settings;
        settings.font = library->Find("M PLUS 2", weight);
        settings.size = size;
        settings.box = box;
        return settings;
    }

    // The result is the fixture's own mesh, which the next Build overwrites. A test that compares
    // two builds must copy the values it needs before the second one.
    const TextMesh& Build(std::string_view text, const TextSettings& settings) {
        layout.Build(text, settings, mesh);
        return mesh;
    }

    // Glyph quads per line, telling lines apart by where the quads sit (the texts keep to glyphs that sit on the
    // baseline or near it).
    static std::vector<int> GlyphsPerLine(const TextMesh& mesh) {
        std::vector<int> counts;
        // No quad is near this height, so the first one opens a line.
        float lineY = 1e9f;
        for (const auto& quad : mesh.glyphs) {
            // A new line is a jump of more than half the font size, 20 units at size 40, which the
            // differing bottoms of letters on one line stay under. Blank lines have no quads and
            // so get no entry.
            if (std::abs(quad.min.y - lineY) > mesh.fontSize * 0.5f) {
                counts.push_back(0);
                lineY = quad.min.y;
            }
            ++counts.back();
        }
        return counts;
    }

    static inline FontLibrary* library = nullptr;
    TextLayout layout;
    TextMesh mesh;
};

}  // namespace

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsTooLongForALine) {
    TextSettings settings = Settings(40, {10000, 1000});
    settings.wrap = false;
    // Without wrapping this is the full width of the phrase, which the boxes below then just hold
    // or just miss.
    const float width = Build("one two three", settings).size.x;
    settings.wrap = true;

    settings.box.x = width + 1;
    // Spaces make no quads, so "one two three" counts 3 + 3 + 5 = 11.
    EXPECT_EQ(GlyphsPerLine(Build("one two three one two three", settings)), (std::vector{11, 11}));
    EXPECT_EQ(mesh.lineCount, 2);
    EXPECT_NEAR(mesh.size.x, width, 0.01f) << "the space at the break hangs";
    settings.box.x = width - 1;
    // One unit too narrow for the phrase, the box takes "one two", "three one" and "two three": 6,
    // 8 and 8 glyphs.
    EXPECT_EQ(GlyphsPerLine(Build("one two three one two three", settings)), (std::vector{6, 8, 8}));
    EXPECT_EQ(GlyphsPerLine(Build("one<br>two\n\nthree", settings)), (std::vector{3, 3, 5}));
    // The blank line between the two newlines counts here, though GlyphsPerLine cannot see it.
    EXPECT_EQ(mesh.lineCount, 4);

    settings.box.x = 100;
    Build("unmentionables", settings);
    // All 14 letters must survive the breaks inside the word.
    EXPECT_EQ(mesh.glyphs.size(), 14u);
    EXPECT_GE(mesh.lineCount, 3);
    EXPECT_LE(mesh.size.x, 100);
    // Moving a word to its own line can leave it still too long, so it breaks again.
    EXPECT_EQ(GlyphsPerLine(Build(" WWWW", settings)), (std::vector{2, 2}));
    EXPECT_LE(mesh.size.x, 100);
}

TEST_F(TextLayoutTest, BalancesWrappedLinesWithoutAddingAny) {
    // Each box is a little wider than the text but its last words, where breaking at the last space that fits
    // would leave them alone on the last line.
    const struct {
        const char* text;
        const char* allButLast;
        int lines;
    } cases[] = {
        {"Hold the glass over the fake's flaw", "Hold the glass over the fake's", 2},
        {"Mantén pulsada la lupa y muévela sobre las cartas", "Mantén pulsada la lupa y muévela sobre las", 2},
        {"Tap a card to see its powers and the ability it brings to the board", "Tap a card to see its powers", 3},
    };
    for (const auto& c : cases) {
        TextSettings settings = Settings(40, {10000, 1000});
        settings.wrap = false;
        const float width = Build(c.allButLast, settings).size.x;
        settings.wrap = true;
        settings.box.x = width + 1;
        const std::vector<int> lines = GlyphsPerLine(Build(c.text, settings));
        ASSERT_EQ(mesh.lineCount, c.lines) << c.text;
        // The share is measured in glyphs: with a longest line of 16, the last must have more than
        // 8.
        EXPECT_GT(lines.back(), *std::ranges::max_element(lines) / 2) << c.text << ": the last line holds its share";
        // As narrow as the lines go: a hair narrower, the text takes another line.
        const float balanced = mesh.size.x;
        // The lines must end up narrower than the box by more than 40 units, one font size, or no
        // balancing took place.
        EXPECT_LT(balanced, settings.box.x - 40) << c.text;
        // Two units less than the balanced width must cost a line, which shows that no narrower
        // width would have kept the count.
        settings.box.x = balanced - 2;
        EXPECT_EQ(Build(c.text, settings).lineCount, c.lines + 1) << c.text;
    }

    // Paragraphs balance apart, and a line that fits keeps its whole width.
    TextSettings settings = Settings(40, {10000, 1000});

    const float oneLine = Build("Open a pack", settings).size.x;
    settings.box.x = Build("Hold the glass over the fake's", settings).size.x + 1;
    // The first paragraph keeps all 9 letters on one line, though the second one is balanced over
    // two.
    EXPECT_EQ(GlyphsPerLine(Build("Open a pack\nHold the glass over the fake's flaw", settings)).front(), 9);
    EXPECT_EQ(mesh.lineCount, 3);
    // The box is exactly as wide as the text, so a line that just fits must not wrap through
    // rounding.
    settings.box.x = oneLine;
    EXPECT_EQ(Build("Open a pack", settings).lineCount, 1);
    EXPECT_NEAR(mesh.size.x, oneLine, 0.01f);

    // Lines that already break between sentences keep their breaks.
    settings.box.x = 10000;
    settings.box.x = Build("One more card goes.", settings).size.x + 1;
    // Balancing by width alone would move words down to the short second line, but 16 and 6 glyphs
    // show that the break stays after the full stop.
    EXPECT_EQ(GlyphsPerLine(Build("One more card goes. Add it!", settings)), (std::vector{16, 6}));
}

TEST_F(TextLayoutTest, WrapsJapaneseBetweenCharactersButNeverBeforeClosers) {
    // The box is four and a half times the font size wide. The lines come out as "カードを", "開けよ",
    // "う。伝説", "のカード" and "が出た。".
    TextSettings settings = Settings(40, {4.5f * 40, 1000});
    // Four to a line, but "。" may not start one, so "う" moves down with it.
    EXPECT_EQ(GlyphsPerLine(Build("カードを開けよう。伝説のカードが出た。", settings)), (std::vector{4, 3, 4, 4, 4}));
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    const glm::vec2 box{800, 300};
    TextSettings settings = Settings(64, box, 900);
    // The corner is returned by value, so it stays good after later builds overwrite the mesh.
    auto firstQuad = [&](HorizontalAlignment horizontal, VerticalAlignment vertical) {
        settings.horizontal = horizontal;
        settings.vertical = vertical;
        return Build("Next card", settings).glyphs.front().min;
    };
    const glm::vec2 topLeft = firstQuad(HorizontalAlignment::Left, VerticalAlignment::Top);
    const glm::vec2 size = mesh.size;
    const FontMetrics& metrics = settings.font->Metrics();
    // A single line is as high as ascender minus descender. The descender is negative, so
    // subtracting it adds the part below the baseline.
    EXPECT_NEAR(size.y, (metrics.ascender - metrics.descender) * 64, 0.01f);

    // Centring moves the text by half of the width left over, and right alignment by all of it.
    EXPECT_NEAR(firstQuad(HorizontalAlignment::Centre, VerticalAlignment::Top).x, topLeft.x + (box.x - size.x) / 2,
                0.01f);
    EXPECT_NEAR(firstQuad(HorizontalAlignment::Right, VerticalAlignment::Top).x, topLeft.x + box.x - size.x, 0.01f);
    const float bottom = firstQuad(HorizontalAlignment::Left, VerticalAlignment::Bottom).y;
    // With y upwards, going from top to bottom takes the leftover height away.
    EXPECT_NEAR(bottom, topLeft.y - (box.y - size.y), 0.01f);
    // Middle puts the capitals' middle at the box's.
    const float middle = firstQuad(HorizontalAlignment::Left, VerticalAlignment::Middle).y;
    // At the bottom the baseline stands -descender * 64 above the box's lower edge. In the middle
    // it stands at half of what the capitals' height leaves of the box. The difference between the
    // two is the expected value.
    EXPECT_NEAR(middle - bottom, (box.y - metrics.capHeight * 64) / 2 + metrics.descender * 64, 0.01f);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    const struct {
        const char* text;
        glm::vec2 box;
        bool wrap;
    } cases[] = {
        {"Open a pack to find new cards", {400, 150}, true},
        {"Legendary!", {300, 300}, false},
        {"Claim x2", {1000, 60}, false},
        {"伝説のカードが出た", {200, 400}, true},
    };
    for (const auto& c : cases) {
        TextSettings settings = Settings(40, c.box);
        settings.wrap = c.wrap;
        settings.autoSize = true;
        settings.minSize = 10;
        settings.maxSize = 100;
        const float chosen = Build(c.text, settings).fontSize;
        // The size must lie strictly between the limits, or a limit rather than the box would have
        // decided it.
        ASSERT_GT(chosen, 10) << c.text;
        ASSERT_LT(chosen, 100) << c.text;

        // The choice is checked by laying the text out at fixed sizes: the chosen one must fit
        // both ways, and one unit more must overflow in at least one direction.
        settings.autoSize = false;
        settings.size = chosen;
        const glm::vec2 fitting = Build(c.text, settings).size;
        settings.size = chosen + 1;
        const glm::vec2 tooLarge = Build(c.text, settings).size;
        EXPECT_TRUE(fitting.x <= c.box.x && fitting.y <= c.box.y) << c.text << " at " << chosen;
        EXPECT_FALSE(tooLarge.x <= c.box.x && tooLarge.y <= c.box.y) << c.text << " at " << chosen + 1;
    }

    TextSettings settings = Settings(40, {50, 10});
    settings.autoSize = true;
    settings.minSize = 12.5f;
    EXPECT_EQ(Build("Nothing fits", settings).fontSize, 12.5f) << "the smallest, overflowing";
}

TEST_F(TextLayoutTest, EllipsisEndsTheLastLineThatFits) {
    TextSettings settings = Settings(40, {250, 100});
    settings.wrap = false;
    settings.overflow = TextOverflow::Ellipsis;
    Font& font = *settings.font;
    const GlyphBox& ellipsis = font.Glyph(font.GlyphFor(U'\u2026'));
    // Quads do not say which character they draw, so the ellipsis is known by its place in the
    // atlas, with its corner turned from texels into the 0..1 range.
    auto isEllipsis = [&](const GlyphQuad& quad) {
        return quad.uvMin == glm::vec2(ellipsis.corner) / float(font.Atlas().PageSize());
    };

    Build("Legendary creatures", settings);
    EXPECT_TRUE(mesh.truncated);
    EXPECT_LE(mesh.size.x, 250);
    EXPECT_TRUE(isEllipsis(mesh.glyphs.back()));
    // The text has 18 letters, so fewer quads, even counting the ellipsis, means that letters were
    // dropped.
    EXPECT_LT(mesh.glyphs.size(), 18u);

    settings.wrap = true;
    // The box has the height of exactly two line steps, so a third line cannot fit and the second
    // must end in the ellipsis.
    settings.box = {250, 2 * 40 * font.Metrics().lineHeight};
    Build("Open a pack to find new cards in every set of the game", settings);
    EXPECT_EQ(mesh.lineCount, 2);
    EXPECT_TRUE(mesh.truncated);
    EXPECT_LE(mesh.size.y, settings.box.y);
    EXPECT_TRUE(isEllipsis(mesh.glyphs.back()));

    // Text that fits must be left whole: 9 letters and no ellipsis.
    Build("Open a pack", settings);
    EXPECT_FALSE(mesh.truncated);
    EXPECT_EQ(mesh.glyphs.size(), 9u);
}

TEST_F(TextLayoutTest, SpacesLinesAndCharacters) {
    TextSettings settings = Settings(40, {1000, 1000});
    const float lineHeight = settings.font->Metrics().lineHeight * 40;
    for (float spacing : {1.f, 1.5f}) {
        settings.lineSpacing = spacing;
        Build("no<br>no", settings);
        // Quads 0 and 2 are both an "n", with the same offset from their baselines, so their
        // distance is the line step itself.
        EXPECT_NEAR(mesh.glyphs[0].min.y - mesh.glyphs[2].min.y, lineHeight * spacing, 0.01f);
        // Line spacing stretches the step between lines but not the lines: two lines measure one
        // ascender-to-descender height plus one step.
        EXPECT_NEAR(
            mesh.size.y,
            (settings.font->Metrics().ascender - settings.font->Metrics().descender) * 40 + lineHeight * spacing,
            0.01f);
    }
    settings.lineSpacing = 1;
    const float plain = Build("Next card", settings).size.x;
    settings.characterSpacing = 0.1f;
    // Nine characters, the space included, have 8 gaps of 0.1 * 40 = 4 units each. Nothing is
    // added after the last one.
    EXPECT_NEAR(Build("Next card", settings).size.x, plain + 8 * 4, 0.01f);
}

TEST_F(TextLayoutTest, ColoursWeightsAndSprites) {
    TextSettings settings = Settings(40, {1000, 200});
    Build("<color=#F0428A>a</color><sprite name=\"coin\">a<b>a</b>", settings);
    // The sprite is not among the glyphs, which are the three letters.
    ASSERT_EQ(mesh.glyphs.size(), 3u);
    EXPECT_EQ(mesh.glyphs[0].colour, glm::u8vec4(0xF0, 0x42, 0x8A, 255));
    EXPECT_EQ(mesh.glyphs[1].colour, glm::u8vec4(255));
    // Both quads show the same letter, so only a different face can give them different places in
    // the atlas.
    EXPECT_NE(mesh.glyphs[1].uvMin, mesh.glyphs[2].uvMin) << "bold draws the heavier face's glyph";

    ASSERT_EQ(mesh.sprites.size(), 1u);
    const SpriteQuad& sprite = mesh.sprites[0];
    EXPECT_EQ(mesh.SpriteName(sprite), "coin");
    const FontMetrics& metrics = settings.font->Metrics();
    const glm::vec2 spriteSize = sprite.max - sprite.min;
    // A sprite is a square as high as a line from ascender to descender.
    EXPECT_NEAR(spriteSize.y, (metrics.ascender - metrics.descender) * 40, 0.01f);
    EXPECT_NEAR(spriteSize.x, spriteSize.y, 0.01f);
    // The tolerance of 12 units lets the quads of neighbours overlap a little.
    EXPECT_GT(mesh.glyphs[1].min.x, sprite.max.x - 40 * 0.3f) << "the next letter follows the sprite";
    EXPECT_LT(mesh.glyphs[0].max.x, sprite.min.x + 40 * 0.3f);
}

TEST_F(TextLayoutTest, ASteadyFrameAllocatesNothing) {
    TextSettings settings = Settings(64, {400, 200}, 900);
    settings.autoSize = true;
    settings.overflow = TextOverflow::Ellipsis;
    const char* texts[] = {"Next card: open the <color=#FFD23F>pack</color>!", "Claim <sprite=0> x2 and more text"};
    // These first builds grow the buffers and do any work that is needed only once, so that the
    // count below covers just the repeats.
    for (const char* text : texts) Build(text, settings);
    const size_t before = AllocationCounter::Count();
    // Taking turns between the texts shows that buffers keep their capacity when the content
    // changes.
    for (int frame = 0; frame < 4; ++frame) {
        for (const char* text : texts) Build(text, settings);
    }
    EXPECT_EQ(AllocationCounter::Count(), before);
    // The write to a volatile pointer must happen, so the compiler may not drop the new and delete
    // as a pair without effect. Otherwise a counter that never moves could pass the check above.
    static int* volatile counted = nullptr;
    counted = new int(1);
    delete counted;
    EXPECT_GT(AllocationCounter::Count(), before) << "the counter counts";
}

/*
 * Checks that parsing markup gives the text to show, a style for each character of it and a list
 * of sprites. Sprites hold an index into that shown text, not into the markup, so the same index
 * finds their style.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace {

// Next moves `at` past the bytes it reads, so the loop has no step of its own.
std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    for (size_t at = 0; at < utf8.size();) text += Utf8::Next(utf8, at);
    return text;
}

const glm::u8vec4 White{255, 255, 255, 255};

}  // namespace

TEST(RichText, TakesTagsOutAndLeavesOthersAsWritten) {
    const struct {
        std::string_view markup, shown;
    } cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> and <color=red>red</color>", "bold and red"},
        {"a<br>b<br/>c\r\nd", "a\nb\nc\nd"},
        {"<i>x</i> <u>", "<i>x</i> <u>"},
        {"</color>x</b>", "</color>x</b>"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<color=nope>x", "<color=nope>x"},
        {"<size=abc>x<size=-4>y<size=>z", "<size=abc>x<size=-4>y<size=>z"},
        {"1 < 2 > 0 <<b>x", "1 < 2 > 0 <x"},
        {"<b", "<b"},
        {"+5<sprite=0> <sprite name=\"coin\">", "+5\uFFFC \uFFFC"},
        {"<sprite name=>", "<sprite name=>"},
        {"caf\xC3\xA9 \xE3\x82\xAB\xFF!", "café カ\uFFFD!"},
    };
    // One parser serves all the cases, so each Parse must replace what the one before left,
    // including tags that were never closed.
    RichText rich;
    for (const auto& c : cases) {
        rich.Parse(c.markup, White, 40);
        EXPECT_EQ(rich.Text(), Decode(c.shown)) << c.markup;
    }
    rich.Parse("<b>x</b>", White, 40, false);
    EXPECT_EQ(rich.Text(), U"<b>x</b>") << "markup off";
}

TEST(RichText, NestsColoursSizesAndWeight) {
    RichText rich;
    // A colour's last two digits are its alpha: 80 in hex is 128. The tags need not close in the
    // order they opened: `</color>` ends blue while `<b>` is still open, so "e" is red again but
    // bold.
    rich.Parse(
        "a<color=#FF000080>b<color=blue>c<b>d</color>e</b></color>f"
        "<size=20>g<size=50%>h</size>i</size><size=150%>j</size>",
        White, 40);
    ASSERT_EQ(rich.Text(), U"abcdefghij");
    const struct {
        glm::u8vec4 colour;
        float scale;
        bool bold;
    } expected[] = {
        {White, 1, false},           {{255, 0, 0, 128}, 1, false}, {{0, 0, 255, 255}, 1, false},
        {{0, 0, 255, 255}, 1, true}, {{255, 0, 0, 128}, 1, true},  {White, 1, false},
        {White, 0.5f, false},        {White, 0.25f, false},        {White, 0.5f, false},
        {White, 1.5f, false},
    };
    // Scales are relative to the size of 40 given to Parse. A size of 20 gives 0.5, 50% inside it
    // halves that to 0.25, and 150% on its own gives 1.5.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const RichText::Style& style = rich.StyleAt(i);
        EXPECT_EQ(style.colour, expected[i].colour) << i;
        EXPECT_FLOAT_EQ(style.scale, expected[i].scale) << i;
        EXPECT_EQ(style.bold, expected[i].bold) << i;
    }
}

TEST(RichText, NamesSprites) {
    RichText rich;
    rich.Parse("<color=#00FF00>+5<sprite=3></color> or <sprite name=\"gem icon\"><sprite name=coin>", White, 40);
    ASSERT_EQ(rich.Sprites().size(), 3u);
    const char* names[] = {"3", "gem icon", "coin"};
    for (size_t i = 0; i < 3; ++i) {
        const auto& sprite = rich.Sprites()[i];
        EXPECT_EQ(rich.SpriteName(sprite), names[i]);
        // Each sprite leaves one placeholder character in the text, and `at` is its index.
        EXPECT_EQ(rich.Text()[sprite.at], RichText::SpriteCharacter);
    }
    EXPECT_EQ(rich.StyleAt(rich.Sprites()[0].at).colour, glm::u8vec4(0, 255, 0, 255));
}

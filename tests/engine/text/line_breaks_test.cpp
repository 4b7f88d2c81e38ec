/*
 * Checks where a line may end by asking for each position in turn and writing '|' there, then
 * comparing the result with a copy marked by hand.
 */
#include "engine/text/line_breaks.h"

#include <gtest/gtest.h>

namespace {

// The text with '|' wherever a line may end.
std::u32string Opportunities(std::u32string_view text) {
    // The first character goes in unasked, since no break can come before it, so the text must not
    // be empty.
    std::u32string marked(1, text[0]);
    for (size_t at = 1; at < text.size(); ++at) {
        if (LineBreaks::Before(text, at) != LineBreaks::Break::Never) marked += U'|';
        marked += text[at];
    }
    return marked;
}

}  // namespace

TEST(LineBreaks, BreaksLatinAtSpacesAndHyphensAndJapaneseAnywhereButBeforeClosers) {
    const struct {
        std::u32string_view text, marked;
    } cases[] = {
        {U"one two  three", U"one |two  |three"},
        {U"well-known -5 a-", U"well-|known |-5 |a-"},
        {U"a\u00A0b c", U"a\u00A0b |c"},
        {U"e\u0301t\u00E9", U"e\u0301t\u00E9"},
        {U"カードを開けよう。", U"カー|ド|を|開|け|よ|う。"},
        {U"「伝説」だ！", U"「伝|説」|だ！"},
        {U"ちょっと", U"ちょっ|と"},
        {U"Buy 50枚です", U"Buy |50|枚|で|す"},
        {U"+5\uFFFC coins", U"+5\uFFFC |coins"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Opportunities(c.text), c.marked);
    }
    // A '|' stands for allowed and required breaks alike, so the break after a newline is checked
    // by its value.
    EXPECT_EQ(LineBreaks::Before(U"a\nb", 2), LineBreaks::Break::Required);
}

/*
 * Decides whether a line may end between two neighbouring characters. Before applies its rules in
 * order and the first match wins, looking characters up in small sets, code ranges and HarfBuzz's
 * Unicode categories.
 */
#include "engine/text/line_breaks.h"

#include <hb.h>

#include <algorithm>

namespace LineBreaks {
namespace {

constexpr std::u32string_view Closing =
    U")]}.,;:!?%\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u309B\u309C"
    U"\u30FD\u30FE\u309D\u309E\u3005\u30FC\uFF70\uFF09\uFF3D\uFF5D\u300D\u300F\u3011\u3015\u3009\u300B\u3019\u3017"
    U"\u301F\uFF60\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7"
    U"\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6";
constexpr std::u32string_view Opening =
    U"([{\u00AB\u2018\u201C\u300C\u300E\uFF08\uFF3B\uFF5B\u3010\u3014\u3008\u300A\u3018\u3016\u301D\uFF5F";
constexpr std::u32string_view Hyphens = U"-\u2010\u2013";
// Forbids a break on both of its sides.
constexpr std::u32string_view Glue = U"\u00A0\u202F\u2060\uFEFF";

// Broader than ideographs: the ranges also take in kana, CJK punctuation and full-width and
// half-width forms.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters that belong to the grapheme before them.
bool Extends(char32_t c) {
    // The zero-width joiner and the skin-tone modifiers are not marks by category, so the lookup
    // below would miss them.
    if (c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
        (c >= 0x1F3FB && c <= 0x1F3FF)) {
        return true;
    }
    auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

Break Before(std::u32string_view text, size_t at) {
    const char32_t before = text[at - 1], after = text[at];
    // Comes first, so a line feed ends the line whatever follows it.
    if (before == U'\n') return Break::Required;
    if (after == U'\n' || Extends(after) || before == 0x200D || In(Glue, before) || In(Glue, after)) {
        return Break::Never;
    }
    // In a run of spaces the break is put off until after the last one, which keeps them all on
    // the earlier line.
    if (IsSpace(after)) return Break::Never;
    if (IsSpace(before)) return Break::Allowed;
    // Tested after the spaces, so a space before a closing mark or after an opening one still
    // decides by itself.
    if (In(Closing, after) || In(Opening, before)) return Break::Never;
    if (In(Hyphens, before)) {
        // A hyphen that starts a word stays with it, as in "-5", while "well-known" may break
        // after its hyphen. Testing `at < 2` first keeps the index from going below 0.
        bool startsWord = at < 2 || IsSpace(text[at - 2]) || text[at - 2] == U'\n';
        return startsWord ? Break::Never : Break::Allowed;
    }
    // One such character is enough, so a line may also break between Latin and Japanese text.
    return IsIdeographic(before) || IsIdeographic(after) ? Break::Allowed : Break::Never;
}

}  // namespace LineBreaks

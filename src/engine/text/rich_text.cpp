/*
 * Turns marked-up UTF-8 into plain characters plus a style index for each. Parse walks the input
 * and offers each complete tag to ParseTag, which changes the open colours, sizes and bold depth;
 * PushStyle then turns that state into an entry of the style table, and Append gives each
 * character the current entry. Sprites become a placeholder character with a record pointing at
 * their name.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/text/utf8.h"

namespace {

constexpr std::array<std::pair<std::string_view, glm::u8vec4>, 8> NamedColours{{
    {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"green", {0, 128, 0, 255}},
    {"orange", {255, 128, 0, 255}},
    {"purple", {160, 32, 240, 255}},
    {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

// Folds only ASCII letters; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<int> Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<glm::u8vec4> ParseColour(std::string_view value) {
    value = Unquoted(value);
    // The two lengths guarantee whole pairs of digits. With six digits alpha keeps its initial
    // 255: "#FF8000" gives 255, 128, 0, 255.
    if (value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
        glm::u8vec4 colour{255};
        for (size_t i = 1, channel = 0; i < value.size(); i += 2, ++channel) {
            auto high = Hex(value[i]), low = Hex(value[i + 1]);
            if (!high || !low) return std::nullopt;
            colour[int(channel)] = uint8_t(*high * 16 + *low);
        }
        return colour;
    }
    for (const auto& [name, colour] : NamedColours) {
        if (EqualsIgnoringCase(name, value)) return colour;
    }
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12pt" fails. Writing !(value > 0) also turns away
    // NaN, which `value <= 0` would let through.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

// "name=value", "name value" or "name"; the value keeps its quotes.
std::pair<std::string_view, std::string_view> SplitTag(std::string_view tag) {
    size_t split = tag.find_first_of("= ");
    if (split == std::string_view::npos) return {tag, {}};
    // The separator stays at the front of the second part, so callers can tell the forms apart:
    // "color=red" gives "color" and "=red", "b" gives "b" and nothing.
    return {tag.substr(0, split), tag.substr(split)};
}

}  // namespace

void RichText::Parse(std::string_view utf8, glm::u8vec4 colour, float size, bool markup) {
    _text.clear();
    _styleOf.clear();
    // Entry 0 is the text's own style, which BaseStyle returns. The colour and scale stacks also
    // start with one entry that no closing tag removes, so back() is valid throughout.
    _styles.assign(1, Style{colour, 1, false});
    _sprites.clear();
    _spriteNames.clear();
    _colours.assign(1, colour);
    _scales.assign(1, 1.f);
    _bold = 0;
    _size = size;
    _current = 0;

    size_t at = 0;
    while (at < utf8.size()) {
        if (markup && utf8[at] == '<') {
            // Stopping at another '<' as well lets a stray one show as text: in "a < b <b>c" the
            // first is shown and the second still starts a tag.
            size_t end = utf8.find_first_of("<>", at + 1);
            if (end != std::string_view::npos && utf8[end] == '>' && ParseTag(utf8.substr(at + 1, end - at - 1))) {
                at = end + 1;
                continue;
            }
        }
        char32_t character = Utf8::Next(utf8, at);
        // Dropping carriage returns makes CR LF a single line break.
        if (character != U'\r') Append(character);
    }
}

// Changes nothing when it returns false, so Parse can go on to show the tag's characters as
// written.
bool RichText::ParseTag(std::string_view tag) {
    auto [name, rest] = SplitTag(tag);
    if (name.starts_with('/')) {
        if (!rest.empty()) return false;
        name.remove_prefix(1);
        // Colour, size and bold are kept apart, so closing tags need not mirror the opening order:
        // in <b><color=red>x</b>y</color> the "y" is red and not bold.
        if (EqualsIgnoringCase(name, "color") && _colours.size() > 1) {
            _colours.pop_back();
        } else if (EqualsIgnoringCase(name, "size") && _scales.size() > 1) {
            _scales.pop_back();
        } else if (EqualsIgnoringCase(name, "b") && _bold > 0) {
            --_bold;
        } else {
            return false;
        }
        PushStyle();
        return true;
    }

    std::string_view value = rest.starts_with('=') ? rest.substr(1) : std::string_view{};
    if ((EqualsIgnoringCase(name, "br") || EqualsIgnoringCase(name, "br/")) && rest.empty()) {
        Append(U'\n');
    } else if (EqualsIgnoringCase(name, "b") && rest.empty()) {
        ++_bold;
        PushStyle();
    } else if (EqualsIgnoringCase(name, "color")) {
        auto colour = ParseColour(value);
        if (!colour) return false;
        _colours.push_back(*colour);
        PushStyle();
    } else if (EqualsIgnoringCase(name, "size")) {
        value = Unquoted(value);
        bool percent = value.ends_with('%');
        if (percent) value.remove_suffix(1);
        if (!percent && value.ends_with("px")) value.remove_suffix(2);
        auto number = ParseNumber(value);
        if (!number) return false;
        // A percentage is taken of the enclosing size, a pixel count of the text's own. With a
        // text size of 20, <size=30> gives a scale of 1.5, and <size=50%> inside it 0.75.
        _scales.push_back(percent ? _scales.back() * *number / 100.f : *number / _size);
        PushStyle();
    } else if (EqualsIgnoringCase(name, "sprite")) {
        // Handles the name="x" form; for <sprite=N> the value is already set above.
        if (rest.starts_with(' ')) {
            auto [attribute, named] = SplitTag(rest.substr(1));
            if (!EqualsIgnoringCase(attribute, "name") || !named.starts_with('=')) return false;
            value = named.substr(1);
        }
        value = Unquoted(value);
        if (value.empty()) return false;
        // Must come before Append, while the text's length is still the index the placeholder will
        // get. Names lie end to end in one string and are found by start and length.
        _sprites.push_back({uint32_t(_text.size()), uint32_t(_spriteNames.size()), uint32_t(value.size())});
        _spriteNames += value;
        Append(SpriteCharacter);
    } else {
        return false;
    }
    return true;
}

// Called after each change to the open tags. Only the last entry is compared, so going back to an
// earlier style adds a copy: "a<b>c</b>d" ends with three entries, plain, bold and plain.
void RichText::PushStyle() {
    Style style{_colours.back(), _scales.back(), _bold > 0};
    const Style& last = _styles.back();
    if (last.colour == style.colour && last.scale == style.scale && last.bold == style.bold) {
        _current = uint16_t(_styles.size() - 1);
        return;
    }
    // Indices are 16 bits wide; once the table is full, later text keeps the current style.
    if (_styles.size() == 0xFFFF) return;
    _current = uint16_t(_styles.size());
    _styles.push_back(style);
}

// The one place that adds to either list, which keeps them equally long, as StyleAt needs.
void RichText::Append(char32_t character) {
    _text.push_back(character);
    _styleOf.push_back(_current);
}

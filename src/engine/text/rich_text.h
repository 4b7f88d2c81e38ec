#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

/// A UTF-8 text with its markup taken out: the characters to show, each with a style, and the inline sprites.
///
/// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>; <b> ... </b> for the heavier weight;
/// <size=N> (pixels at the text's own size) or <size=N%> ... </size>; <sprite name="x">, or <sprite=N> for the Nth
/// sprite of a sheet; <br>. Tags nest. A tag that isn't one of these, is malformed, or closes nothing that is open
/// is shown as it is written. Invalid UTF-8 shows as U+FFFD. Parse reuses the buffers of the last parse.
class RichText {
public:
    struct Style {
        glm::u8vec4 colour{255};
        float scale = 1;  // of the text's size
        bool bold = false;
    };

    struct Sprite {
        uint32_t at = 0;  // index in Text() of the U+FFFC that holds its place
        uint32_t nameStart = 0;
        uint32_t nameLength = 0;
    };

    static constexpr char32_t SpriteCharacter = U'\uFFFC';

    /// `size` is the text's own size, against which <size=N> is read.
    void Parse(std::string_view utf8, glm::u8vec4 colour, float size, bool markup = true);

    /// The characters to show; line breaks (written or <br>) are '\n'.
    const std::u32string& Text() const { return _text; }
    const Style& StyleAt(size_t index) const { return _styles[_styleOf[index]]; }
    uint16_t StyleIndexAt(size_t index) const { return _styleOf[index]; }
    const Style& GetStyle(uint16_t index) const { return _styles[index]; }
    /// The text's own style, before any tag.
    const Style& BaseStyle() const { return _styles.front(); }
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    std::string_view SpriteName(const Sprite& sprite) const {
        return std::string_view(_spriteNames).substr(sprite.nameStart, sprite.nameLength);
    }

private:
    bool ParseTag(std::string_view tag);
    void Append(char32_t character);
    void PushStyle();

    std::u32string _text;
    std::vector<uint16_t> _styleOf;
    std::vector<Style> _styles;
    std::vector<Sprite> _sprites;
    std::string _spriteNames;
    std::vector<glm::u8vec4> _colours;
    std::vector<float> _scales;
    int _bold = 0;
    float _size = 1;
    uint16_t _current = 0;
};

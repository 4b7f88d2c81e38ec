#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

class GlyphAtlas;

/// Line metrics of a face, in ems.
struct FontMetrics {
    float ascender = 0;    // above the baseline
    float descender = 0;   // below it, negative
    float lineHeight = 0;  // baseline to baseline
    float capHeight = 0;
};

/// One glyph as shaped: which glyph, the first character it stands for and where it goes, in ems.
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;  // index into the shaped text of the first character this glyph draws
    float advance = 0;
    glm::vec2 offset{0};
};

/// Where a glyph's distance field lies in the atlas and how it sits on the pen, in texels at the atlas's em size.
struct GlyphBox {
    int page = -1;  // -1: nothing to draw, as for a space
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    glm::vec2 offset{0};  // the field's bottom-left corner from the pen position
};

/// One face of a family at one weight, loaded from an OpenType file: shapes text (kerning, ligatures, Japanese)
/// and makes the distance field of each glyph the first time it is asked for, into the atlas it was given.
///
/// The atlas must outlive the font. Construction throws std::runtime_error when the file can't be read as a font.
/// Not thread-safe: shaping and glyph making share buffers, so a font belongs to the thread that draws.
class Font {
public:
    Font(const std::filesystem::path& file, GlyphAtlas& atlas);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Family() const { return _family; }
    int Weight() const { return _weight; }
    const FontMetrics& Metrics() const { return _metrics; }
    GlyphAtlas& Atlas() const { return _atlas; }
    /// Tells one revision of a font file from another, so that saved glyphs are only reused for their own font.
    uint64_t Fingerprint() const { return _fingerprint; }

    /// The next heavier weight of the family, which <b> picks; this font when there is none.
    Font& Bolder() { return _bolder ? *_bolder : *this; }
    void SetBolder(Font* bolder) { _bolder = bolder; }

    /// The glyph the font's character map gives, 0 when the font lacks the character.
    uint32_t GlyphFor(char32_t character) const;

    /// Shapes text[start, start + length) left to right, reading the rest as context, and appends the glyphs.
    void Shape(std::u32string_view text, size_t start, size_t length, std::vector<ShapedGlyph>& out);

    /// The glyph's field, made now when it is new (about a millisecond).
    const GlyphBox& Glyph(uint32_t glyph);
    bool HasMade(uint32_t glyph) const { return glyph < _made.size() && _made[glyph]; }
    /// Takes a glyph that an earlier run made and saved.
    void Restore(uint32_t glyph, const GlyphBox& box);
    /// Every glyph made so far, by glyph index.
    template <class Visit>
    void ForEachMade(Visit&& visit) const {
        for (uint32_t glyph = 0; glyph < _made.size(); ++glyph) {
            if (_made[glyph]) visit(glyph, _boxes[glyph]);
        }
    }

private:
    struct Native;

    void MakeGlyph(uint32_t glyph);

    std::unique_ptr<Native> _native;
    GlyphAtlas& _atlas;
    std::string _family;
    int _weight = 400;
    FontMetrics _metrics;
    uint64_t _fingerprint = 0;
    Font* _bolder = nullptr;
    std::vector<GlyphBox> _boxes;
    std::vector<bool> _made;
};

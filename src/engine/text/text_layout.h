#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

enum class HorizontalAlignment { Left, Centre, Right };
/// Middle centres what the eye takes for the text: from the first line's capitals to the last line's baseline.
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextOverflow {
    Overflow,  // lines that don't fit run past the box
    Ellipsis,  // the last line that fits ends in "…"
};

/// How a text is outlined and shadowed, in fractions of its size so that they follow auto-size.
struct TextEffects {
    glm::u8vec4 outlineColour{0x2B, 0x12, 0x38, 255};
    float outlineWidth = 0;  // 0.11 for display text
    glm::u8vec4 shadowColour{0x2B, 0x12, 0x38, 255};
    glm::vec2 shadowOffset{0};  // y up; {0, -0.075} for display text
};

struct TextSettings {
    Font* font = nullptr;
    float size = 34;   // canvas pixels to the em
    glm::vec2 box{0};  // the rectangle's width and height; its bottom-left corner is the origin
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool autoSize = false;  // picks the largest whole size between these two that fits the box
    float minSize = 18;
    float maxSize = 116;
    float lineSpacing = 1;       // times the font's line height
    float characterSpacing = 0;  // added after each character, in fractions of the size
    glm::u8vec4 colour{255};
    bool richText = true;
    TextEffects effects;
};

/// A glyph to draw: a quad in the text's local space (origin at the box's bottom-left, y up) over a piece of an
/// atlas page (v = 0 at the bottom).
struct GlyphQuad {
    glm::vec2 min{0}, max{0};
    glm::vec2 uvMin{0}, uvMax{0};
    glm::u8vec4 colour{255};
    int page = 0;
};

/// The place of an inline sprite, a square as tall as its line's ascent and descent, for the UI to draw.
struct SpriteQuad {
    glm::vec2 min{0}, max{0};
    glm::u8vec4 colour{255};  // the text colour in force, as a tint
    uint32_t nameStart = 0, nameLength = 0;
};

/// What a layout produces. Keep one for each text and pass it again: its buffers are reused, so laying out a
/// text whose glyphs are made allocates nothing.
///
/// Drawing: the renderer samples the atlas page (see GlyphAtlas for the encoding) with linear filtering and, for
/// the whole text, draws three passes in order: the shadow (every quad moved by shadowOffset, filled up to
/// outlineEdge in shadowColour), the outline (filled up to outlineEdge in outlineColour) and the face (filled up to
/// 0.5 in each quad's colour). Passes rather than glyph by glyph, so that no outline covers a neighbour's face.
/// Edges are smoothed over about one screen pixel, from the field's screen-space derivative.
struct TextMesh {
    std::vector<GlyphQuad> glyphs;
    std::vector<SpriteQuad> sprites;
    std::string spriteNames;

    glm::vec2 size{0};  // the laid-out text: widest line and height of the lines
    int lineCount = 0;
    float fontSize = 0;      // what auto-size chose, else the settings' size
    bool truncated = false;  // the ellipsis cut something off

    glm::u8vec4 outlineColour{0}, shadowColour{0};
    float outlineEdge = 0.5f;  // field value where the outline ends; 0.5 without one
    bool hasShadow = false;
    glm::vec2 shadowOffset{0};  // canvas pixels

    std::string_view SpriteName(const SpriteQuad& sprite) const {
        return std::string_view(spriteNames).substr(sprite.nameStart, sprite.nameLength);
    }
};

/// Lays out UTF-8 text, with markup (see RichText), into glyph quads: shaping, wrapping, alignment, auto-size
/// and ellipsis. Wrapped lines are balanced: as many as the box's width needs, made as even as they can be. A
/// layout keeps its working buffers and the last text's shaping between calls, so keep one and reuse it; laying
/// out the same text again in another box does not shape it again.
///
/// Glyphs not made yet are made on the spot, into the font's atlas. Throws std::invalid_argument without a font
/// or with a size that is not positive.
class TextLayout {
public:
    void Build(std::string_view text, const TextSettings& settings, TextMesh& out);

private:
    struct Cluster {
        uint32_t firstGlyph = 0, glyphCount = 0;
        uint32_t textStart = 0;
        float width = 0;  // in ems of the text's size
        Font* font = nullptr;
        uint16_t style = 0;
        bool space = false, newline = false, sprite = false;
        bool breakBefore = false;
    };

    struct Line {
        uint32_t first = 0, end = 0;  // clusters
        uint32_t metricsFrom = 0;     // the cluster whose style sizes an empty line
        float width = 0, ascent = 0, descent = 0, height = 0, cap = 0;
        bool ellipsis = false;
    };

    void Prepare(std::string_view text, const TextSettings& settings);
    Font& FontAt(size_t index) const;
    void AddPlaceholder(size_t index);
    void Shape(Font& font, size_t start, size_t end);
    void AddCluster(Cluster cluster);
    float BreakLines(float maxWidth, bool wrap, bool balance = false);
    void BreakParagraph(uint32_t first, uint32_t end, float maxWidth, bool wrap);
    void Balance(uint32_t first, uint32_t end, size_t linesFrom);
    bool EndsSentence(const Line& line) const;
    void CloseLine(uint32_t first, uint32_t end, uint32_t metricsFrom);
    float LinesHeight(size_t count) const;
    bool Fits(float size, const TextSettings& settings);
    float ChooseSize(const TextSettings& settings);
    void Truncate(float size, const TextSettings& settings);
    void Emit(float size, float height, const TextSettings& settings, TextMesh& out);
    void EmitCluster(const Cluster& cluster, glm::vec2 pen, float size, TextMesh& out);
    float Ellipsis(Font& font, float scale);

    RichText _rich;
    std::vector<ShapedGlyph> _glyphs;
    std::vector<Cluster> _clusters;
    std::vector<Line> _lines;
    std::vector<ShapedGlyph> _ellipsis;
    float _spacing = 0;
    float _lineSpacing = 1;

    std::string _shapedText;
    Font* _shapedFont = nullptr;
    glm::u8vec4 _shapedColour{0};
    float _shapedSize = 0;
    bool _shapedRich = false;
};

/*
 * Turns marked-up text into positioned quads in two stages: shaping, which Prepare redoes when the
 * text, font, colour, size or markup flag changes, and fitting, which Build does afresh. Shaping
 * fills _glyphs and groups them into _clusters, the units that are measured, broken and drawn;
 * _lines then holds ranges of cluster indices. Widths and heights stay in ems until Emit
 * multiplies them by the chosen size, which lets ChooseSize try sizes without shaping again. Each
 * line-breaking pass overwrites _lines, so the final pass must come after the size is settled and
 * before Truncate and Emit.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaks.h"

namespace {

// Float sums of advances may land a hair past an edge they were measured against.
constexpr float Tolerance = 1e-3f;

}  // namespace

void TextLayout::Build(std::string_view text, const TextSettings& settings, TextMesh& out) {
    if (!settings.font) throw std::invalid_argument("Text has no font");
    // Written as !(x > 0) so that a NaN size is rejected too.
    if (!(settings.size > 0) || (settings.autoSize && !(std::min(settings.minSize, settings.maxSize) > 0))) {
        throw std::invalid_argument("Text size must be positive");
    }
    Prepare(text, settings);
    // Both spacings must be set before ChooseSize, whose trial layouts read them; they are not
    // part of Prepare's key because shaping doesn't use them.
    _spacing = settings.characterSpacing;
    _lineSpacing = settings.lineSpacing;

    const float size = settings.autoSize ? ChooseSize(settings) : settings.size;
    // Dividing the box by the size gives ems: 340 pixels at size 34 hold 10. ChooseSize leaves the
    // lines of its last trial behind, so they are broken again here.
    float height = BreakLines(settings.box.x / size, settings.wrap);
    // Balancing keeps the number of lines and narrows them, so the size chosen still fits; a text that will be cut
    // keeps the greedy lines, which hold the most words.
    const bool cut = settings.overflow == TextOverflow::Ellipsis && height * size > settings.box.y + Tolerance;
    if (settings.wrap && !cut && _lines.size() > 1) height = BreakLines(settings.box.x / size, true, true);
    if (settings.overflow == TextOverflow::Ellipsis) Truncate(size, settings);
    Emit(size, height, settings, out);
}

void TextLayout::Prepare(std::string_view text, const TextSettings& settings) {
    // A new layout has a null _shapedFont, which Build rejects in the settings, so the first call
    // can't match by accident.
    if (text == _shapedText && settings.font == _shapedFont && settings.colour == _shapedColour &&
        settings.size == _shapedSize && settings.richText == _shapedRich) {
        return;
    }
    _shapedText = text;
    _shapedFont = settings.font;
    _shapedColour = settings.colour;
    _shapedSize = settings.size;
    _shapedRich = settings.richText;

    _rich.Parse(text, settings.colour, settings.size, settings.richText);
    _glyphs.clear();
    _clusters.clear();
    // Runs of one face are shaped whole, so kerning and ligatures cross colour and size changes.
    const std::u32string& chars = _rich.Text();
    auto isPlaceholder = [&](size_t i) { return chars[i] == U'\n' || chars[i] == RichText::SpriteCharacter; };
    size_t runStart = 0;
    // Clusters are appended in text order. For "ab\ncd" in one face this shapes [0, 2), adds a
    // placeholder at 2 and shapes [3, 5).
    for (size_t i = 0; i < chars.size(); ++i) {
        if (isPlaceholder(i)) {
            AddPlaceholder(i);
            runStart = i + 1;
        } else if (i + 1 == chars.size() || isPlaceholder(i + 1) || &FontAt(i + 1) != &FontAt(i)) {
            Shape(FontAt(i), runStart, i + 1);
            runStart = i + 1;
        }
    }
}

Font& TextLayout::FontAt(size_t index) const {
    return _rich.StyleAt(index).bold ? _shapedFont->Bolder() : *_shapedFont;
}

// A line break or a sprite: a cluster without glyphs.
void TextLayout::AddPlaceholder(size_t index) {
    Font& font = FontAt(index);
    Cluster cluster{uint32_t(_glyphs.size()), 0, uint32_t(index), 0, &font, _rich.StyleIndexAt(index)};
    cluster.newline = _rich.Text()[index] == U'\n';
    cluster.sprite = !cluster.newline;
    if (cluster.sprite) {
        const FontMetrics& metrics = font.Metrics();
        // The descender is negative, so the subtraction adds: 0.9 and -0.3 give a sprite 1.2 ems
        // wide at scale 1.
        cluster.width = (metrics.ascender - metrics.descender) * _rich.StyleAt(index).scale;
    }
    AddCluster(cluster);
}

void TextLayout::Shape(Font& font, size_t start, size_t end) {
    const size_t first = _glyphs.size();
    font.Shape(_rich.Text(), start, end - start, _glyphs);
    for (size_t g = first; g < _glyphs.size(); ++g) {
        const uint32_t at = _glyphs[g].cluster;
        // Neighbouring glyphs with the same text index form one cluster, so a line can't split
        // them. The g == first test keeps a run from joining the previous run's cluster and from
        // reading back() while there is none.
        if (g == first || at != _clusters.back().textStart) {
            Cluster cluster{uint32_t(g), 0, at, 0, &font, _rich.StyleIndexAt(at)};
            cluster.space = LineBreaks::IsSpace(_rich.Text()[at]);
            AddCluster(cluster);
        }
        Cluster& cluster = _clusters.back();
        ++cluster.glyphCount;
        // The style's scale is folded in here, so a 0.5 em advance at scale 2 adds 1 em and later
        // code multiplies cluster widths by the text size alone.
        cluster.width += _glyphs[g].advance * _rich.GetStyle(cluster.style).scale;
    }
}

void TextLayout::AddCluster(Cluster cluster) {
    const std::u32string& chars = _rich.Text();
    cluster.breakBefore =
        cluster.textStart > 0 && LineBreaks::Before(chars, cluster.textStart) == LineBreaks::Break::Allowed;
    _clusters.push_back(cluster);
}

// Breaks each paragraph greedily, or balanced (see Balance); returns the height of the lines in ems.
float TextLayout::BreakLines(float maxWidth, bool wrap, bool balance) {
    _lines.clear();
    const uint32_t count = uint32_t(_clusters.size());
    uint32_t first = 0;
    // The line break cluster belongs to no line. Empty text, or text after a final line break,
    // still yields one empty line, so _lines is not empty afterwards and callers may use front()
    // and back().
    while (true) {
        uint32_t end = first;
        while (end < count && !_clusters[end].newline) ++end;
        const size_t linesFrom = _lines.size();
        BreakParagraph(first, end, maxWidth, wrap);
        if (balance && _lines.size() - linesFrom > 1) Balance(first, end, linesFrom);
        if (end == count) break;
        first = end + 1;
    }
    return LinesHeight(_lines.size());
}

// Breaks the clusters [first, end), which hold no line break, greedily at the last opportunity that fits, or inside
// a word that alone is too long.
void TextLayout::BreakParagraph(uint32_t first, uint32_t end, float maxWidth, bool wrap) {
    uint32_t lineStart = first, lastBreak = first;
    float x = 0;
    for (uint32_t i = first; i < end; ++i) {
        const Cluster& cluster = _clusters[i];
        if (i > lineStart && cluster.breakBefore) lastBreak = i;
        // Spaces may hang past the edge, and i > lineStart leaves at least one cluster on each
        // line, so the loop ends even in a box narrower than a glyph. It repeats because the part
        // of a word carried down may itself be too wide with this cluster; lastBreak then no
        // longer lies past lineStart and the word is split at i.
        while (wrap && !cluster.space && i > lineStart && x + cluster.width > maxWidth + Tolerance) {
            const uint32_t start = lastBreak > lineStart ? lastBreak : i;
            CloseLine(lineStart, start, lineStart);
            lineStart = start;
            x = 0;
            // Measures again what moved down. With a width of 5 and clusters of 1, "aaa bbb"
            // overflows at the second b, breaks before the first, and x restarts at 1.
            for (uint32_t j = start; j < i; ++j) x += _clusters[j].width + _spacing;
        }
        x += cluster.width + _spacing;
    }
    // An empty last line takes its size from the line break that ends it, or from the text's last cluster.
    const uint32_t count = uint32_t(_clusters.size());
    // For a text without clusters, max keeps the unsigned subtraction from wrapping round, and
    // CloseLine handles index 0 itself.
    CloseLine(lineStart, end, end < count ? end : std::max(count, 1u) - 1);
}

// Breaks the paragraph again at the narrowest width that keeps its number of lines, so that its lines come out as
// even as the greedy breaks allow and the last one is not left with a word or two.
void TextLayout::Balance(uint32_t first, uint32_t end, size_t linesFrom) {
    // Breaks that all fall between sentences read best as they are: "One more card fits. / Let's fill it!"
    bool betweenSentences = true;
    // The last line is not tested, as no break follows it.
    for (size_t k = linesFrom; betweenSentences && k + 1 < _lines.size(); ++k)
        betweenSentences = EndsSentence(_lines[k]);
    if (betweenSentences) return;

    const size_t lines = _lines.size() - linesFrom;
    float low = 0, high = 0;
    // The widest greedy line is a width already known to give this number of lines. The search
    // keeps that true of high, while low moves up to widths that need more lines.
    for (size_t k = linesFrom; k < _lines.size(); ++k) high = std::max(high, _lines[k].width);
    while (high - low > Tolerance) {
        const float middle = (low + high) / 2;
        // Drops this paragraph's lines alone; those of earlier paragraphs stay.
        _lines.resize(linesFrom);
        BreakParagraph(first, end, middle, true);
        (_lines.size() - linesFrom > lines ? low : high) = middle;
    }
    // The last trial may have used a width that was too narrow, so the lines are rebuilt at high.
    _lines.resize(linesFrom);
    BreakParagraph(first, end, high, true);
}

// Trailing spaces are skipped, and an empty or blank line gives false. So does a sentence closed
// by a quotation mark, since just the last visible cluster is looked at.
bool TextLayout::EndsSentence(const Line& line) const {
    static constexpr std::u32string_view Ends = U".!?:;\u2026\u3002\uFF01\uFF1F";
    uint32_t last = line.end;
    while (last > line.first && _clusters[last - 1].space) --last;
    return last > line.first && Ends.find(_rich.Text()[_clusters[last - 1].textStart]) != std::u32string_view::npos;
}

// Needs a count of at least 1. Each line after the first adds its own height as the distance from
// the baseline above: three lines with ascent 0.9, descent 0.3 and height 1.2 take 0.9 + 0.3 + 2 *
// 1.2 = 3.6 ems. Emit steps its baselines the same way.
float TextLayout::LinesHeight(size_t count) const {
    float height = _lines.front().ascent + _lines[count - 1].descent;
    for (size_t k = 1; k < count; ++k) height += _lines[k].height * _lineSpacing;
    return height;
}

void TextLayout::CloseLine(uint32_t first, uint32_t end, uint32_t metricsFrom) {
    Line line{first, end, metricsFrom};
    uint32_t visibleEnd = end;
    while (visibleEnd > first && _clusters[visibleEnd - 1].space) --visibleEnd;
    // Trailing spaces stay in the line's range but not in its width, so they don't shift aligned
    // text. Spacing counts between clusters: three of 1 em with 0.1 spacing make 3.2.
    for (uint32_t i = first; i < visibleEnd; ++i) line.width += _clusters[i].width + _spacing;
    if (visibleEnd > first) line.width -= _spacing;

    auto measure = [&](const Cluster& cluster) {
        const FontMetrics& metrics = cluster.font->Metrics();
        const float scale = _rich.GetStyle(cluster.style).scale;
        line.ascent = std::max(line.ascent, metrics.ascender * scale);
        line.descent = std::max(line.descent, -metrics.descender * scale);
        line.height = std::max(line.height, metrics.lineHeight * scale);
        line.cap = std::max(line.cap, metrics.capHeight * scale);
    };
    for (uint32_t i = first; i < end; ++i) measure(_clusters[i]);
    if (first == end) {
        if (_clusters.empty()) {
            // With no cluster to measure, a temporary one in the base font and style 0 gives the
            // empty line its height.
            Cluster none{0, 0, 0, 0, _shapedFont, 0};
            measure(none);
        } else {
            measure(_clusters[std::min<size_t>(metricsFrom, _clusters.size() - 1)]);
        }
    }
    _lines.push_back(line);
}

// Overwrites _lines. The width matters even with wrapping on, because a single cluster wider than
// the box still gets a line.
bool TextLayout::Fits(float size, const TextSettings& settings) {
    const float height = BreakLines(settings.box.x / size, settings.wrap);
    const float width = std::ranges::max(_lines, {}, &Line::width).width;
    return width * size <= settings.box.x + Tolerance && height * size <= settings.box.y + Tolerance;
}

// Binary search over whole sizes; wrapping makes larger sizes fit no better, so the predicate is monotonic.
float TextLayout::ChooseSize(const TextSettings& settings) {
    float low = std::ceil(std::min(settings.minSize, settings.maxSize));
    float high = std::floor(std::max(settings.minSize, settings.maxSize));
    // The smaller bound is returned as given, fraction included, when the range holds no whole
    // size (18.4 to 18.6) or when even the lowest whole size doesn't fit.
    if (low > high || !Fits(low, settings)) return std::min(settings.minSize, settings.maxSize);
    while (low < high) {
        // low is known to fit throughout. Rounding up makes 18 and 19 try 19; rounding down would
        // try 18 for ever.
        const float middle = std::ceil((low + high) / 2);
        if (Fits(middle, settings)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// Keeps the lines that fit the box (at least one) and ends the last kept line in an ellipsis when anything
// was cut, shortening it until the ellipsis fits too.
void TextLayout::Truncate(float size, const TextSettings& settings) {
    const float maxWidth = settings.box.x / size, maxHeight = settings.box.y / size;
    size_t kept = 1;
    while (kept < _lines.size() && LinesHeight(kept + 1) <= maxHeight + Tolerance) ++kept;
    Line& last = _lines[kept - 1];
    // Without wrapping a single line can be too wide, so a cut doesn't require dropped lines.
    // Shrinking the vector leaves the reference to the last kept line valid.
    const bool cut = kept < _lines.size() || last.width > maxWidth + Tolerance;
    _lines.resize(kept);
    if (!cut) return;

    last.ellipsis = true;
    const Cluster& styleFrom = _clusters[last.end > last.first ? last.end - 1 : last.metricsFrom];
    const float ellipsis = Ellipsis(*styleFrom.font, _rich.GetStyle(styleFrom.style).scale);
    // Each pass trims trailing spaces, so that the ellipsis follows a visible cluster, then drops
    // one more cluster if needed. With a width of 5, five clusters of 1 and an ellipsis of 1 need
    // 6, so one goes.
    while (last.end > last.first) {
        uint32_t visibleEnd = last.end;
        while (visibleEnd > last.first && _clusters[visibleEnd - 1].space) --visibleEnd;
        float width = 0;
        for (uint32_t i = last.first; i < visibleEnd; ++i) width += _clusters[i].width + _spacing;
        last.end = visibleEnd;
        last.width = width + ellipsis;
        if (last.width <= maxWidth + Tolerance || visibleEnd == last.first) break;
        --last.end;
    }
    // The ellipsis stands alone here, even if it is wider than the box.
    if (last.end == last.first) last.width = ellipsis;
}

// Leaves the shaped glyphs in _ellipsis for Emit and returns their width in ems, without character
// spacing. A font lacking the single character gets three full stops.
float TextLayout::Ellipsis(Font& font, float scale) {
    static constexpr std::u32string_view Single = U"\u2026", Dots = U"...";
    _ellipsis.clear();
    std::u32string_view text = font.GlyphFor(Single[0]) ? Single : Dots;
    font.Shape(text, 0, text.size(), _ellipsis);
    float width = 0;
    for (const auto& glyph : _ellipsis) width += glyph.advance;
    return width * scale;
}

void TextLayout::Emit(float size, float height, const TextSettings& settings, TextMesh& out) {
    out.glyphs.clear();
    out.sprites.clear();
    out.spriteNames.clear();
    out.fontSize = size;
    out.lineCount = int(_lines.size());
    out.truncated = _lines.back().ellipsis;
    // The height passed in was measured before lines were dropped.
    if (out.truncated) height = LinesHeight(_lines.size());
    const float width = std::ranges::max(_lines, {}, &Line::width).width;
    out.size = glm::vec2(width, height) * size;

    const glm::vec2 box = settings.box;
    float top = box.y;
    if (settings.vertical == VerticalAlignment::Middle) {
        // The distance from the first baseline to the last. One line with capitals 14 pixels tall
        // in a box of 100 gets its baseline at (100 - 14) / 2 = 43, which leaves 43 above the
        // capitals as well.
        const float belowFirst = (LinesHeight(_lines.size()) - _lines.front().ascent - _lines.back().descent) * size;
        const float firstBaseline = (box.y - _lines.front().cap * size + belowFirst) / 2;
        top = firstBaseline + _lines.front().ascent * size;
    }
    if (settings.vertical == VerticalAlignment::Bottom) top = out.size.y;

    float baseline = top;
    for (size_t k = 0; k < _lines.size(); ++k) {
        const Line& line = _lines[k];
        // y points up, so lines descend from top by subtraction.
        baseline -= (k == 0 ? line.ascent : line.height * settings.lineSpacing) * size;
        float x = 0;
        if (settings.horizontal == HorizontalAlignment::Centre) x = (box.x - line.width * size) / 2;
        if (settings.horizontal == HorizontalAlignment::Right) x = box.x - line.width * size;
        for (uint32_t i = line.first; i < line.end; ++i) {
            EmitCluster(_clusters[i], {x, baseline}, size, out);
            x += (_clusters[i].width + _spacing) * size;
        }
        if (line.ellipsis) {
            const Cluster& styleFrom = _clusters[line.end > line.first ? line.end - 1 : line.metricsFrom];
            Cluster ellipsis{0, uint32_t(_ellipsis.size()), 0, 0, styleFrom.font, styleFrom.style};
            // EmitCluster reads from _glyphs, so the ellipsis glyphs take their place for one
            // call. The second swap must follow, or later builds would reuse the wrong shaping.
            std::swap(_glyphs, _ellipsis);
            EmitCluster(ellipsis, {x, baseline}, size, out);
            std::swap(_glyphs, _ellipsis);
        }
    }

    const TextEffects& effects = settings.effects;
    const GlyphAtlas& atlas = settings.font->Atlas();
    out.outlineColour = effects.outlineColour;
    out.shadowColour = effects.shadowColour;
    // Turns the width from ems into atlas texels and then into field units. With an em of 64
    // texels and a spread of 8, a width of 0.0625 is 4 texels and gives 0.5 - 4 / 16 = 0.25. The
    // floor keeps wide outlines from reaching 0, where the whole quad would fill.
    out.outlineEdge = std::max(0.5f - effects.outlineWidth * float(atlas.EmSize()) / (2 * atlas.Spread()), 0.02f);
    out.hasShadow = effects.shadowOffset != glm::vec2(0) && effects.shadowColour.a > 0;
    out.shadowOffset = effects.shadowOffset * size;
}

void TextLayout::EmitCluster(const Cluster& cluster, glm::vec2 pen, float size, TextMesh& out) {
    const RichText::Style& style = _rich.GetStyle(cluster.style);
    const float em = size * style.scale;
    if (cluster.sprite) {
        const auto& sprite = *std::ranges::find(_rich.Sprites(), cluster.textStart, &RichText::Sprite::at);
        const std::string_view name = _rich.SpriteName(sprite);
        const float bottom = pen.y + cluster.font->Metrics().descender * em;
        // cluster.width already includes the style's scale, so it is multiplied by size, not em.
        out.sprites.push_back({{pen.x, bottom},
                               {pen.x + cluster.width * size, bottom + cluster.width * size},
                               style.colour,
                               uint32_t(out.spriteNames.size()),
                               uint32_t(name.size())});
        // Appended after the quad has taken the old length as its nameStart.
        out.spriteNames += name;
        return;
    }

    const GlyphAtlas& atlas = cluster.font->Atlas();
    // Canvas pixels per atlas texel: an em of 32 over an atlas em of 64 gives 0.5.
    const float texel = em / float(atlas.EmSize());
    const float toUv = 1.f / float(atlas.PageSize());
    for (uint32_t g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
        const ShapedGlyph& shaped = _glyphs[g];
        const GlyphBox& box = cluster.font->Glyph(shaped.glyph);
        if (box.page >= 0) {
            const glm::vec2 min = pen + shaped.offset * em + box.offset * texel;
            out.glyphs.push_back({min, min + glm::vec2(box.size) * texel, glm::vec2(box.corner) * toUv,
                                  glm::vec2(box.corner + box.size) * toUv, style.colour, box.page});
        }
        // A glyph without a page draws nothing but still moves the pen. The pen is a copy; Emit
        // advances its own by the cluster's width.
        pen.x += shaped.advance * em;
    }
}

#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

class FontLibrary;
class Sprite;
class Texture;

/// The game's fonts and the textures of their glyph pages, shared by every label. Opened from the assets folder on
/// first use; the page textures are made and refreshed when something draws.
class Fonts {
public:
    static FontLibrary& Library();
    /// The texture of an atlas page, with every new glyph uploaded.
    static const Texture& Page(int page);
    static void Reset();
};

/// Text in its object's rectangle: M PLUS 2 at a weight (700 body, 800-900 display), wrapped, aligned, auto-sized,
/// with rich-text markup and, for display text, the house outline and drop. Laid out again only when its text,
/// style or rectangle changes.
class Label : public Graphic {
public:
    struct Style {
        float size = 40;
        int weight = 700;
        HorizontalAlignment horizontal = HorizontalAlignment::Centre;
        VerticalAlignment vertical = VerticalAlignment::Middle;
        bool wrap = true;
        TextOverflow overflow = TextOverflow::Overflow;
        bool autoSize = false;
        float minSize = 18, maxSize = 116;
        float lineSpacing = 1, characterSpacing = 0;
        bool richText = true;
        /// The Ink outline of 11% and drop of 7.5% that display text wears.
        bool outlined = false;
        glm::vec4 outlineColour{0x2B / 255.f, 0x12 / 255.f, 0x38 / 255.f, 1};
    };

    /// The inline sprites that `<sprite=N>` names by number, as names under "images/icons/"; a number outside the
    /// sheet draws nothing. `<sprite name="x">` always names the icon itself.
    std::vector<std::string> spriteSheet;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const Style& GetStyle() const { return _style; }
    void SetStyle(const Style& style);

    void Paint(SpriteBatch& batch) const override;
    glm::vec2 PreferredSize() const override;
    /// The laid-out text for the rectangle as it is now.
    const TextMesh& Mesh() const;

private:
    TextSettings Settings(glm::vec2 box) const;
    const Sprite* InlineSprite(std::string_view name) const;
    void Changed();

    std::string _text;
    Style _style;
    mutable TextLayout _layout;
    mutable TextMesh _mesh;
    mutable glm::vec2 _laidOutBox{-1};
    mutable bool _stale = true;
};

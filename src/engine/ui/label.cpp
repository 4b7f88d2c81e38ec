/*
 * Lays out text and draws it from shared glyph pages. Changing the text or style just marks the
 * label stale; the mesh is rebuilt when next asked for, and painting turns its quads into one text
 * draw per page used, followed by the inline sprites. The font library and page textures live in
 * one shared state, and pending page pixels are uploaded when a draw asks for a page, after the
 * layout has run.
 */
#include "engine/ui/label.h"

#include <charconv>

#include "engine/data/resources.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/text/font_library.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"

namespace {

struct FontState {
    std::unique_ptr<FontLibrary> library;
    std::vector<std::shared_ptr<Texture>> pages;
};

FontState& State() {
    static FontState state;
    return state;
}

glm::vec4 Colour(glm::u8vec4 bytes) { return glm::vec4(bytes) / 255.f; }
glm::u8vec4 Bytes(glm::vec4 colour) { return glm::u8vec4(glm::round(glm::clamp(colour, 0.f, 1.f) * 255.f)); }

}  // namespace

FontLibrary& Fonts::Library() {
    FontState& state = State();
    if (!state.library) {
        state.library = std::make_unique<FontLibrary>();
        state.library->Open(Resources::Root() / "fonts");
    }
    return *state.library;
}

const Texture& Fonts::Page(int page) {
    FontState& state = State();
    GlyphAtlas& atlas = Library().Atlas();
    // Brings the whole atlas up to date, not just the page asked for, because MarkClean below is
    // called for the atlas as a whole: a page passed over here would lose its pending rows.
    if (atlas.IsDirty() || static_cast<int>(state.pages.size()) < atlas.PageCount()) {
        const glm::ivec2 size(atlas.PageSize());
        for (int i = 0; i < atlas.PageCount(); ++i) {
            if (i >= static_cast<int>(state.pages.size())) {
                state.pages.push_back(std::make_shared<Texture>(size, TextureFormat::R8, atlas.Pixels(i),
                                                                TextureSettings{.mipmaps = false}));
                continue;
            }
            const GlyphAtlas::Page& dirty = atlas.GetPage(i);
            if (!dirty.IsDirty()) continue;
            // Whole rows keep the upload one contiguous span.
            const int rows = dirty.dirtyMax.y - dirty.dirtyMin.y;
            // With 1024 pixels to a row and dirty rows from 100 up to 110, the span starts at
            // 102400 and holds 10240 bytes.
            const auto pixels = atlas.Pixels(i).subspan(size_t(dirty.dirtyMin.y) * size.x, size_t(rows) * size.x);
            state.pages[i]->Update({0, dirty.dirtyMin.y}, {size.x, rows}, pixels);
        }
        atlas.MarkClean();
    }
    return *state.pages.at(page);
}

// Drops the library and the textures together, so a reference got earlier from Library must not be
// used afterwards; the next use opens the fonts anew.
void Fonts::Reset() { State() = {}; }

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Label::SetStyle(const Style& style) {
    _style = style;
    Changed();
}

void Label::Changed() {
    // Two things go out of date: the label's own mesh, and the layouts around it that measure its
    // preferred size.
    _stale = true;
    if (GetObject().Parent()) Layout::MarkDirty(GetObject());
}

TextSettings Label::Settings(glm::vec2 box) const {
    TextSettings settings;
    settings.font = Fonts::Library().Find("M PLUS 2", _style.weight);
    settings.size = _style.size;
    settings.box = box;
    settings.horizontal = _style.horizontal;
    settings.vertical = _style.vertical;
    settings.wrap = _style.wrap;
    settings.overflow = _style.overflow;
    settings.autoSize = _style.autoSize;
    settings.minSize = _style.minSize;
    settings.maxSize = _style.maxSize;
    settings.lineSpacing = _style.lineSpacing;
    settings.characterSpacing = _style.characterSpacing;
    settings.colour = Bytes(color);
    settings.richText = _style.richText;
    if (_style.outlined) {
        settings.effects.outlineColour = settings.effects.shadowColour = Bytes(_style.outlineColour);
        settings.effects.outlineWidth = 0.11f;
        settings.effects.shadowOffset = {0, -0.075f};
    }
    return settings;
}

const TextMesh& Label::Mesh() const {
    const glm::vec2 box = GetTransform().Size();
    // A resize does not come through Changed, so the box is compared as well.
    if (_stale || box != _laidOutBox) {
        _layout.Build(_text, Settings(box), _mesh);
        _laidOutBox = box;
        _stale = false;
    }
    return _mesh;
}

glm::vec2 Label::PreferredSize() const {
    // Measures into a local mesh, leaving the cached one for the real rectangle. A wrapping label
    // answers for its present width; 1e6 stands for no limit. Auto-size is turned off below so
    // that the answer is for the style's own size, not one fitted to that huge box.
    TextSettings settings = Settings({_style.wrap ? GetTransform().Size().x : 1e6f, 1e6f});
    settings.autoSize = false;
    TextLayout layout;
    TextMesh mesh;
    layout.Build(_text, settings, mesh);
    return mesh.size;
}

const Sprite* Label::InlineSprite(std::string_view name) const {
    int index = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to parse as a number: "12" is an index into the sheet, while "12a" stops
    // short of the end and is taken as an icon name.
    const bool numbered = error == std::errc() && end == name.data() + name.size();
    if (!numbered) return Sprite::Load("images/icons/" + std::string(name));
    if (index < 0 || index >= std::ssize(spriteSheet)) return nullptr;
    return Sprite::Load("images/icons/" + spriteSheet[static_cast<size_t>(index)]);
}

void Label::Paint(SpriteBatch& batch) const {
    const TextMesh& mesh = Mesh();
    if (mesh.glyphs.empty() && mesh.sprites.empty()) return;
    const Rect rect = GetTransform().LocalRect();
    const GlyphAtlas& atlas = Fonts::Library().Atlas();
    // The edge is counted from 0.5, then scaled from the atlas to the font size: edge 0.4, spread
    // 8, size 40 and em 64 give 0.1 * 2 * 8 * 40 / 64 = 1.
    const float outlineWidth = (0.5f - mesh.outlineEdge) * 2 * atlas.Spread() * mesh.fontSize / atlas.EmSize();
    // Glyphs of one page go out together; a text rarely spans two.
    thread_local std::vector<GlyphDraw> glyphs;
    for (int page = 0; page < atlas.PageCount(); ++page) {
        glyphs.clear();
        for (const GlyphQuad& quad : mesh.glyphs) {
            if (quad.page != page) continue;
            GlyphDraw& glyph = glyphs.emplace_back();
            glyph.rect = {rect.min + quad.min, rect.min + quad.max, quad.uvMin, quad.uvMax};
            glyph.color = Colour(quad.colour) * glm::vec4(1, 1, 1, color.a);
            glyph.outlineColor = Colour(mesh.outlineColour);
            glyph.outlineWidth = outlineWidth;
            glyph.shadowColor = mesh.hasShadow ? Colour(mesh.shadowColour) : glm::vec4(0);
            glyph.shadowOffset = mesh.shadowOffset;
        }
        if (!glyphs.empty()) batch.DrawText(glyphs, Fonts::Page(page), atlas.Spread(), material);
    }
    for (const SpriteQuad& quad : mesh.sprites) {
        const Sprite* sprite = InlineSprite(mesh.SpriteName(quad));
        if (!sprite) continue;
        const SpriteTexture source = sprite->InterfaceTexture();
        SpriteDraw draw;
        draw.rect = {rect.min + quad.min, rect.min + quad.max, source.uvMin, source.uvMax};
        // An inline sprite keeps its own colours and takes just the label's alpha.
        draw.color = glm::vec4(1, 1, 1, color.a);
        draw.texture = source.texture;
        batch.Draw(draw);
    }
}

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/shelf_packer.h"

struct GlyphAtlasSettings {
    int pageSize = 2048;  // texels along each side of a page
    int emSize = 64;      // texels to the em
    float spread = 12;    // texels from the edge to the field's ends
};

/// The pages of distance-field glyphs that every font shares, for the renderer to upload as single-channel
/// (R8) textures, one to a page.
///
/// Encoding: a texel holds 0.5 + d / (2 * Spread()) as a byte over 0..255, where d is the distance from the texel's
/// centre to the glyph's edge in texels, positive inside. So 0.5 is the edge, 1 is Spread() texels inside and 0 is
/// Spread() texels or more outside. Glyphs are drawn at EmSize() texels to the em, so at a text size of S canvas
/// pixels one texel covers S / EmSize() pixels and an outline of w em ends where the field reads
/// 0.5 - w * EmSize() / (2 * Spread()).
///
/// Row 0 of a page is its bottom (v = 0), in the order glTexImage2D takes it. Pages have a fixed size and only
/// ever gain glyphs, so texture coordinates handed out once stay valid; when a page is full a new one starts.
/// Pixels() of a page stays valid as long as the atlas; a Page reference only until the next glyph is added.
class GlyphAtlas {
public:
    using Settings = GlyphAtlasSettings;

    struct Page {
        std::vector<uint8_t> pixels;  // pageSize * pageSize, row 0 at the bottom
        ShelfPacker packer;
        glm::ivec2 dirtyMin{0}, dirtyMax{0};  // changed texels since MarkClean, empty when min == max

        bool IsDirty() const { return dirtyMax.x > dirtyMin.x; }
    };

    struct Slot {
        int page = 0;
        glm::ivec2 corner{0};
    };

    explicit GlyphAtlas(Settings settings = {});

    const Settings& GetSettings() const { return _settings; }
    int PageSize() const { return _settings.pageSize; }
    int EmSize() const { return _settings.emSize; }
    float Spread() const { return _settings.spread; }

    int PageCount() const { return int(_pages.size()); }
    const Page& GetPage(int index) const { return _pages.at(index); }
    std::span<const uint8_t> Pixels(int page) const { return _pages.at(page).pixels; }

    /// True when some page has texels the renderer has not uploaded yet (or a page was added).
    bool IsDirty() const { return _dirty; }
    /// The renderer calls this once it has uploaded every dirty page's dirty rectangle.
    void MarkClean();

    /// Copies a field of `size` texels (rows bottom first) into free space; throws when it is larger than a page.
    Slot Add(glm::ivec2 size, std::span<const uint8_t> rowsBottomFirst);

    /// Rebuilds a page from saved texels and shelves; pages are restored in order, before any Add.
    void RestorePage(std::span<const uint8_t> usedRows, std::vector<ShelfPacker::Shelf> shelves);

private:
    Page& NewPage();

    Settings _settings;
    std::vector<Page> _pages;
    bool _dirty = false;
};

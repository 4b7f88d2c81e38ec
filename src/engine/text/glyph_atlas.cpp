/*
 * Packs glyph fields into fixed-size pages and tracks what the renderer has yet to upload. Add
 * tries the newest page, opens another when there is no room, copies the rows in and widens that
 * page's dirty rectangle; MarkClean empties the rectangles again. RestorePage rebuilds a saved
 * page together with its packer's state.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

GlyphAtlas::GlyphAtlas(Settings settings) : _settings(settings) {}

// The whole page starts dirty, so its empty texels are uploaded too. The reference lasts only
// until another page is added.
GlyphAtlas::Page& GlyphAtlas::NewPage() {
    const int side = _settings.pageSize;
    auto& page = _pages.emplace_back(Page{std::vector<uint8_t>(size_t(side) * side), ShelfPacker({side, side})});
    page.dirtyMin = {0, 0};
    page.dirtyMax = {side, side};
    _dirty = true;
    return page;
}

void GlyphAtlas::MarkClean() {
    for (auto& page : _pages) page.dirtyMin = page.dirtyMax = {0, 0};
    _dirty = false;
}

GlyphAtlas::Slot GlyphAtlas::Add(glm::ivec2 size, std::span<const uint8_t> rowsBottomFirst) {
    if (rowsBottomFirst.size() != size_t(size.x) * size.y) throw std::invalid_argument("Glyph texels don't match size");
    std::optional<glm::ivec2> corner;
    int index = PageCount() - 1;
    // Earlier pages are not searched again, even if they have gaps.
    if (index >= 0) corner = _pages[index].packer.Place(size);
    if (!corner) {
        index = PageCount();
        corner = NewPage().packer.Place(size);
    }
    if (!corner) throw std::length_error(fmt::format("A {}x{} glyph is larger than an atlas page", size.x, size.y));

    Page& page = _pages[index];
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(rowsBottomFirst.begin() + row * size.x, size.x,
                    page.pixels.begin() + (corner->y + row) * _settings.pageSize + corner->x);
    }
    // A clean page has its minimum at 0, which would stretch the rectangle to the page's corner,
    // so the first glyph replaces it. A 30x40 glyph at (100, 200) gives (100, 200) to (130, 240).
    page.dirtyMin = page.IsDirty() ? glm::min(page.dirtyMin, *corner) : *corner;
    page.dirtyMax = glm::max(page.dirtyMax, *corner + size);
    _dirty = true;
    return {index, *corner};
}

void GlyphAtlas::RestorePage(std::span<const uint8_t> usedRows, std::vector<ShelfPacker::Shelf> shelves) {
    Page& page = NewPage();
    if (usedRows.size() > page.pixels.size()) throw std::length_error("Saved atlas page is larger than a page");
    // Rows fill the page from the bottom; those beyond the saved ones stay zero.
    std::ranges::copy(usedRows, page.pixels.begin());
    page.packer.Restore(std::move(shelves));
}

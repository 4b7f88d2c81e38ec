#include "engine/text/shelf_packer.h"

namespace {

constexpr int Gap = 1;

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    const glm::ivec2 needed = size + Gap;
    if (needed.x > _size.x || needed.y > _size.y) return std::nullopt;

    // The shelf that wastes the least height; one that would waste a third or more only when the page is full.
    Shelf* snug = nullptr;
    Shelf* loose = nullptr;
    for (auto& shelf : _shelves) {
        if (shelf.height < needed.y || shelf.usedWidth + needed.x > _size.x) continue;
        Shelf*& best = needed.y * 3 > shelf.height * 2 ? snug : loose;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    Shelf* shelf = snug;
    if (!shelf && UsedHeight() + needed.y <= _size.y) shelf = &_shelves.emplace_back(Shelf{UsedHeight(), needed.y, 0});
    if (!shelf) shelf = loose;
    if (!shelf) return std::nullopt;

    glm::ivec2 corner{shelf->usedWidth, shelf->y};
    shelf->usedWidth += needed.x;
    return corner;
}

#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

/// Places rectangles on one fixed-size page in rows ("shelves"), for glyphs: they come in few heights, so a row of
/// similar heights wastes little. Places never move or overlap, and a page never grows: when `Place` finds no room
/// the caller starts another page. One pixel is left free between neighbours so that filtering never bleeds.
class ShelfPacker {
public:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    explicit ShelfPacker(glm::ivec2 size) : _size(size) {}

    /// The bottom-left corner of a free `size` rectangle, or none when the page is full for it.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    /// Rows from 0 up to here hold something.
    int UsedHeight() const { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; }

    /// For saving and restoring a page as it stood.
    const std::vector<Shelf>& Shelves() const { return _shelves; }
    void Restore(std::vector<Shelf> shelves) { _shelves = std::move(shelves); }

private:
    glm::ivec2 _size;
    std::vector<Shelf> _shelves;
};

#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

/// Places rectangles of many sizes on one fixed-size page, each as low as it fits and then as far left: the page's
/// filled outline (its skyline) is kept as steps, and a rectangle rests on the highest step under it. Mixed sizes,
/// such as an interface's pictures, fill most of a page this way. Places never move or overlap, and rectangles touch:
/// whatever must keep neighbours apart is part of the size asked for.
class SkylinePacker {
public:
    explicit SkylinePacker(glm::ivec2 size) : _size(size), _steps{{0, size.x, 0}} {}

    /// The bottom-left corner of a free `size` rectangle, or none when the page has no room for it.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }

private:
    struct Step {
        int x, width, y;  // from x, `width` wide, filled up to y
    };

    /// Where a rectangle `width` wide starting at step `first` would rest; none when it runs off the page.
    std::optional<int> RestingHeight(std::size_t first, int width) const;

    glm::ivec2 _size;
    std::vector<Step> _steps;  // left to right, covering the page's width
};

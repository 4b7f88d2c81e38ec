/*
 * Finds the lowest spot for a rectangle by trying its left edge at the start of each skyline step,
 * then rebuilds the steps around its top edge.
 */
#include "engine/render/skyline_packer.h"

#include <algorithm>

std::optional<int> SkylinePacker::RestingHeight(std::size_t first, int width) const {
    if (_steps[first].x + width > _size.x) return std::nullopt;
    int height = 0;
    for (std::size_t i = first; i < _steps.size() && _steps[i].x < _steps[first].x + width; ++i)
        height = std::max(height, _steps[i].y);
    return height;
}

std::optional<glm::ivec2> SkylinePacker::Place(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > _size.x || size.y > _size.y) return std::nullopt;
    std::optional<glm::ivec2> best;
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const std::optional<int> y = RestingHeight(i, size.x);
        if (!y || *y + size.y > _size.y) continue;
        // Strictly lower wins, so among equal heights the leftmost stays.
        if (!best || *y < best->y) best = glm::ivec2(_steps[i].x, *y);
    }
    if (!best) return std::nullopt;

    // The new step covers [left, right): steps wholly under it go, and those it half covers keep what sticks out.
    const int left = best->x, right = best->x + size.x;
    // Left part, new step, right part: this order keeps the steps sorted and without gaps, which
    // RestingHeight relies on. A 5 by 2 rectangle on steps {0, 4, 3} and {4, 6, 0} lands at (4, 0)
    // and leaves {0, 4, 3}, {4, 5, 2} and {9, 1, 0}.
    std::vector<Step> steps;
    steps.reserve(_steps.size() + 2);
    for (const Step& step : _steps) {
        if (step.x + step.width <= left)
            steps.push_back(step);
        else if (step.x < left)
            steps.push_back({step.x, left - step.x, step.y});
    }
    steps.push_back({left, size.x, best->y + size.y});
    for (const Step& step : _steps) {
        if (step.x >= right)
            steps.push_back(step);
        else if (step.x + step.width > right)
            steps.push_back({right, step.x + step.width - right, step.y});
    }
    _steps = std::move(steps);
    return best;
}

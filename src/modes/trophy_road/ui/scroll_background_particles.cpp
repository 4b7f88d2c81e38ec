/*
 * Start builds enough tiles to cover the view plus one, and Update then derives each tile's place
 * from its index and the content's position alone. Nothing accumulates between frames, so a jump
 * of the content needs no special handling.
 */
#include "modes/trophy_road/ui/scroll_background_particles.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/scroll_rect.h"

namespace TrophyRoad::UI {

float ScrollBackgroundParticles::TileY(int index, int count, float tileHeight, float viewHeight, float contentY) {
    const float total = tileHeight * static_cast<float>(count);
    // With four tiles of 100, a view of 250 and the content at 450, the remainder is -50: tile 0
    // stands at 50, while tile 3 lands at 350, past the view, and wraps to -50.
    float y = tileHeight * static_cast<float>(index) - std::fmod(-contentY, total);
    if (y < -tileHeight)
        y += total;
    else if (y > viewHeight)
        y -= total;
    return y;
}

void ScrollBackgroundParticles::Start() {
    if (!scrollRect || !scrollRect->content || !particleTemplate) return;
    _contentRectTransform = scrollRect->content;
    _scrollHeight = scrollRect->GetObject().transform.Size().y;
    // The first tile is built before the count is known because its scaled height decides how many
    // are needed; it then serves as tile 0.
    Object& first = particleTemplate(GetObject());
    _particleSystemHeight = first.transform.Size().y * first.transform.LocalScale().y;
    if (_particleSystemHeight <= 0) return;
    // A view of 250 with tiles of 100 gives 3 + 1 = 4.
    const int count = static_cast<int>(std::ceil(_scrollHeight / _particleSystemHeight)) + 1;
    _particleInstances.emplace_back(first);
    while (static_cast<int>(_particleInstances.size()) < count)
        _particleInstances.emplace_back(particleTemplate(GetObject()));
    for (int i = 0; i < count; ++i)
        _particleInstances[static_cast<size_t>(i)]->transform.Layout().anchoredPosition.y =
            _particleSystemHeight * static_cast<float>(i);
}

void ScrollBackgroundParticles::Update() {
    if (!_contentRectTransform || _particleSystemHeight <= 0) return;
    const float contentY = _contentRectTransform->transform.Layout().anchoredPosition.y;
    const int count = static_cast<int>(_particleInstances.size());
    for (int i = 0; i < count; ++i)
        if (Object* tile = _particleInstances[static_cast<size_t>(i)].Get())
            tile->transform.Layout().anchoredPosition.y =
                TileY(i, count, _particleSystemHeight, _scrollHeight, contentY);
}

}  // namespace TrophyRoad::UI

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/glm.hpp>

class CanvasGroup;
class Object;
class ScrollRect;

namespace TrophyRoad::UI {

/// Keeps an item of the long scroll view cheap while it is far out of sight: when the view scrolls (at most every
/// `checkInterval` seconds, from a random start) an item more than `offset` above or below the viewport turns
/// transparent and stops taking touches through a canvas group it adds to itself. It stays enabled, so the layout
/// never changes.
class ScrollViewOptimizer : public Component {
public:
    float offset = 100;
    float checkInterval = 0.1f;

    bool IsVisible() const { return _isVisible; }
    void CheckVisibility();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScroll(glm::vec2 value);
    void SetChildrenActive(bool active);

    Ref<ScrollRect> _scrollRect;
    Ref<Object> _viewport;
    Ref<CanvasGroup> _canvasGroup;
    float _lastCheckTime = 0;
    bool _isVisible = true;
};

}  // namespace TrophyRoad::UI

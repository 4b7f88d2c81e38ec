#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;
class ScrollRect;

namespace TrophyRoad::UI {

/// Makes an item of the road's scroll view punch in as it scrolls into sight: every `checkInterval` seconds (the
/// first check at a random moment, so that many items do not check in one frame) an item that has left the viewport
/// grown by `hidePadding` shrinks to 0.8, and one that comes within `showPadding` of it springs back to full size.
/// One punch per entry into view, and none while the item already moves. Checks run only while enabled.
class ScrollViewAnimator : public Component {
public:
    float punchScaleStrength = 4;
    float punchScaleDuration = 0.5f;
    float checkInterval = 0.1f;
    float showPadding = 50;
    float hidePadding = 50;

    bool IsVisible() const { return _isVisible; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CheckVisibility();
    bool Overlaps(float padding) const;

    Ref<ScrollRect> _scrollRect;
    Ref<Object> _viewport;
    RoutineHandle _check;
    bool _isVisible = false;
};

}  // namespace TrophyRoad::UI

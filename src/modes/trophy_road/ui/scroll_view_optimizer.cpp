/*
 * Compares the item's box with the viewport's on scroll events and switches the canvas group when
 * the result changes. OnEnable checks directly, past the rate limit that OnScroll applies, and the
 * scroll subscription lasts only while the item is enabled.
 */
#include "modes/trophy_road/ui/scroll_view_optimizer.h"

#include "core/services/random/random.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "modes/trophy_road/ui/scroll_view_bounds.h"

namespace TrophyRoad::UI {

void ScrollViewOptimizer::Awake() {
    _scrollRect = GetObject().GetInParent<ScrollRect>();
    if (_scrollRect) _viewport = _scrollRect->viewport ? _scrollRect->viewport : Ref<Object>(_scrollRect->GetObject());
    // An existing canvas group is reused, so its alpha and touch flags are overwritten here too.
    CanvasGroup* group = GetObject().Get<CanvasGroup>();
    _canvasGroup = group ? group : &GetObject().Add<CanvasGroup>();
    _lastCheckTime = Random::Range(0.f, checkInterval);
}

void ScrollViewOptimizer::OnEnable() {
    // Shown first, then hidden again if it is out of view: an item disabled while hidden comes back drawn.
    SetChildrenActive(true);
    CheckVisibility();
    if (_scrollRect) _scrollRect->OnValueChanged.Add(this, &ScrollViewOptimizer::OnScroll);
}

void ScrollViewOptimizer::OnDisable() {
    if (_scrollRect) _scrollRect->OnValueChanged.Remove(this, &ScrollViewOptimizer::OnScroll);
}

void ScrollViewOptimizer::OnScroll(glm::vec2) {
    if (Time::Now() < _lastCheckTime + checkInterval) return;
    CheckVisibility();
}

void ScrollViewOptimizer::CheckVisibility() {
    // The stamp lies up to one interval ahead, which spreads the items' checks over different
    // frames: at 0.1 s, the next scroll check can come 0.1 to 0.2 s from now.
    _lastCheckTime = Time::Now() + Random::Range(0.f, checkInterval);
    if (!_viewport) return;
    const ScrollBounds::Box view = ScrollBounds::Of(*_viewport, 0), item = ScrollBounds::Of(GetObject(), 0);
    // Only height counts. For a view from 0 to 1000 and an offset of 100, an item whose top is at
    // -80 stays drawn and one at -120 is hidden.
    const bool visible = view.min.y < item.max.y + offset && item.min.y - offset < view.max.y;
    if (visible != _isVisible) SetChildrenActive(visible);
}

void ScrollViewOptimizer::SetChildrenActive(bool active) {
    _isVisible = active;
    if (!_canvasGroup) return;
    _canvasGroup->alpha = active ? 1.f : 0.f;
    _canvasGroup->interactable = active;
    _canvasGroup->blocksRaycasts = active;
}

}  // namespace TrophyRoad::UI

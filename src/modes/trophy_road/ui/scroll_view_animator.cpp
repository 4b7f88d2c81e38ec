/*
 * Polls the item's overlap with the viewport from a routine that lives from OnEnable to OnDisable,
 * and changes scale only when the visible flag flips. The flag is what limits the punch to one per
 * entry.
 */
#include "modes/trophy_road/ui/scroll_view_animator.h"

#include "core/services/random/random.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_rect.h"
#include "modes/trophy_road/ui/scroll_view_bounds.h"

namespace TrophyRoad::UI {

namespace {

constexpr float HiddenScale = 0.8f;

}  // namespace

void ScrollViewAnimator::Awake() {
    _scrollRect = GetObject().GetInParent<ScrollRect>();
    if (_scrollRect) _viewport = _scrollRect->viewport ? _scrollRect->viewport : Ref<Object>(_scrollRect->GetObject());
}

void ScrollViewAnimator::OnEnable() {
    // Taken over without a tween, so an item already in sight when enabled does not punch.
    _isVisible = Overlaps(showPadding);
    _check = StartRoutine(CheckVisibility());
}

void ScrollViewAnimator::OnDisable() {
    if (_check.IsRunning()) StopRoutine(_check);
    _check = {};
}

bool ScrollViewAnimator::Overlaps(float padding) const {
    // Without a scroll view above it the item counts as visible and never shrinks.
    if (!_viewport) return true;
    return ScrollBounds::Overlap(ScrollBounds::Of(*_viewport, padding), ScrollBounds::Of(GetObject(), 0));
}

Routine ScrollViewAnimator::CheckVisibility() {
    co_await Wait::Seconds(Random::Range(0.f, checkInterval));
    while (true) {
        Transform& transform = GetTransform();
        // With a padding of 50, an item 40 outside the viewport still overlaps and keeps its size;
        // at 60 it shrinks at once, without a tween, being out of sight.
        if (_isVisible && !Overlaps(hidePadding)) {
            _isVisible = false;
            transform.SetLocalScale(glm::vec3(HiddenScale));
        } else if (!_isVisible && Overlaps(showPadding)) {
            _isVisible = true;
            if (!Tweens::IsTweening(GetObject()))
                Tweens::Scale(transform, 1.f, punchScaleDuration)
                    .From(glm::vec3(HiddenScale))
                    .Ease(EaseSpec{Ease::OutBack, {.overshoot = punchScaleStrength}});
        }
        co_await Wait::Seconds(checkInterval);
    }
}

}  // namespace TrophyRoad::UI

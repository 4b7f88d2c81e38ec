/*
 * Turns pointer calls into button clicks, toggle flips and slider values, and raises their events.
 * Each control checks `IsInteractable` when the pointer call comes, so a group that changes in
 * mid-press still counts. Toggle and slider store the new value and update their visuals before
 * raising the event, so listeners see the finished state.
 */
#include "engine/ui/controls.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && GroupStateOf(GetObject()).interactable;
}

void Button::OnPointerDown(const PointerData&) {
    _pressListeners = OnClick.Capture();
    if (IsInteractable()) Sink(true);
}

void Button::OnPointerUp(const PointerData&) { Sink(false); }

void Button::OnPointerClick(const PointerData&) {
    if (!IsInteractable()) return;
    // Moved out and cleared before raising, so a listener that causes a new press cannot alter the
    // list being run.
    const Event<>::Snapshot listeners = std::move(_pressListeners);
    _pressListeners = {};
    listeners.Raise();
}

void Button::Click() {
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    Sink(false);
}

void Button::Sink(bool down) {
    // Repeated calls do nothing, so a release that follows a disable does not lift the face twice.
    if (_sunk == down) return;
    _sunk = down;
    Object& target = face ? *face : GetObject();
    if (!target.transform.IsRect()) return;
    // The next target is reckoned from the current position, so the running tween must reach its
    // end first. Taken midway, at 4 of 10 units down, a release would end 6 too high.
    _sink.Complete();
    const float to = target.transform.Layout().anchoredPosition.y + (down ? -sinkDistance : sinkDistance);
    _sink = Tweens::AnchorMoveY(target.transform, to, 0.08f).Ease(Ease::OutQuad);
}

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = _on != on;
    _on = on;
    if (checkmark) checkmark->SetActive(on);
    if (changed && notify) OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerData&) {
    if (IsInteractable()) SetIsOn(!_on);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0.f;
}

void Slider::SetValue(float value, bool notify) {
    // The bounds are put in order first, because clamp needs the lower one before the upper.
    value = glm::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != _value;
    _value = value;
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(value);
}

void Slider::SetFromPointer(const PointerData& pointer) {
    if (!IsInteractable() || !GetTransform().IsRect()) return;
    const glm::vec2 local = GetTransform().PlaneToLocal(pointer.position);
    const Rect rect = GetTransform().LocalRect();
    // With a rectangle from -100, 200 wide, a local x of 50 gives 0.75, which on a range of 0 to
    // 10 sets 7.5.
    const float t = rect.size.x > 0 ? glm::clamp((local.x - rect.min.x) / rect.size.x, 0.f, 1.f) : 0.f;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (fill) {
        if (auto* image = fill->Get<Image>(); image && image->type == Image::Type::Filled)
            image->SetFillAmount(t);
        else if (fill->transform.IsRect())
            fill->transform.Layout().anchorMax.x = t;
    }
    if (handle && handle->transform.IsRect()) {
        RectLayout& layout = handle->transform.Layout();
        // Moving both anchors together shifts the handle without stretching it.
        layout.anchorMin.x = layout.anchorMax.x = t;
    }
}

#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "engine/ui/pointer.h"

class Graphic;
class Object;

/// Base of the controls a player presses. It is interactable while its own flag and every group above it say so.
/// All enabled ones are listed, so tools and tests can find every pressable control.
class Selectable : public Component {
public:
    bool IsInteractable() const;
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    static const std::vector<Selectable*>& All() { return _all; }

protected:
    void OnEnable() override { _all.push_back(this); }
    void OnDisable() override { std::erase(_all, this); }

private:
    bool _interactable = true;
    static inline std::vector<Selectable*> _all;
};

/// A button. A press sinks its `face` onto its lip (80 ms) and a release lets it up again; a click (press and release
/// on it, no drag between) raises `OnClick` with the listeners it had when the press began.
class Button : public Selectable, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    Event<> OnClick;
    /// What sinks when pressed; the button itself when empty.
    Ref<Object> face;
    float sinkDistance = 10;

    /// Runs the click as a player's tap would (keyboard shortcuts, the popup's countdown).
    void Click();

private:
    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;
    void OnDisable() override;
    void Sink(bool down);

    Event<>::Snapshot _pressListeners;
    bool _sunk = false;
    Tween _sink;
};

/// An on-off switch; `checkmark` shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> OnValueChanged;
    Ref<Object> checkmark;

    bool IsOn() const { return _on; }
    void SetIsOn(bool on, bool notify = true);

private:
    void OnPointerClick(const PointerData& pointer) override;
    void Start() override { SetIsOn(_on, false); }
    bool _on = false;
};

/// A value between `minValue` and `maxValue`, dragged along the slider's width; `fill` (a filled image or a stretched
/// rectangle) and `handle` follow it.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    Event<float> OnValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<Object> fill;
    Ref<Object> handle;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;

private:
    void OnPointerDown(const PointerData& pointer) override { SetFromPointer(pointer); }
    void OnBeginDrag(const PointerData& pointer) override { SetFromPointer(pointer); }
    void OnDrag(const PointerData& pointer) override { SetFromPointer(pointer); }
    void OnEndDrag(const PointerData&) override {}
    void SetFromPointer(const PointerData& pointer);
    void UpdateVisuals();
    void Start() override { UpdateVisuals(); }

    float _value = 0;
};

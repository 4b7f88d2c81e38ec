/*
 * Swallows touches with an invisible full-screen image on a canvas of its own. The canvas's
 * enabled flag is the whole state: blocking switches it on, unblocking switches it off, and the
 * query reads it back.
 */
#include "ui/transitions/input_blocker_ui.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/theme.h"

namespace UI {

InputBlockerUI::~InputBlockerUI() {
    if (_instance == this) _instance = nullptr;
}

void InputBlockerUI::Awake() {
    _canvas = &GetObject().Require<Canvas>();
    _instance = this;
    _canvas->SetEnabled(false);
}

void InputBlockerUI::Block() { _canvas->SetEnabled(true); }

void InputBlockerUI::Unblock() { _canvas->SetEnabled(false); }

bool InputBlockerUI::Blocking() const { return _canvas && _canvas->Enabled(); }

InputBlockerUI& BuildInputBlocker(Object& parent) {
    Object& layer = Kit::Rect(parent, "InputBlocker", Anchor::Stretch, {0, 0});
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = Kit::CanvasOrder::InputBlocker;
    Kit::Fill(layer, "Catcher", Kit::Theme::Clear, Anchor::Stretch, {400, 400}).raycastTarget = true;
    // Added after the canvas, because `Awake` requires one on the same object.
    return layer.Add<InputBlockerUI>();
}

}  // namespace UI

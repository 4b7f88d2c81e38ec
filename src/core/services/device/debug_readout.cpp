/*
 * Draws one line of text on a canvas of its own, placed in screen pixels. `Create` builds the
 * canvas, the label and the readout together; `Show` then converts a box, usually from `LineBox`,
 * into canvas units and updates the label. `Show` relies on the canvas and label that `Create`
 * sets up.
 */
#include "core/services/device/debug_readout.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace {

// Above every screen of the game, the logo transition included.
constexpr int ReadoutOrder = 1000;

}  // namespace

DebugReadout& DebugReadout::Create(std::string name) {
    Object& root = Object::Create(std::move(name));
    root.Add<Canvas>().sortingOrder = ReadoutOrder;
    Object& line = root.AddChild("Text");
    RectLayout& layout = line.transform.MakeRect();
    // Anchor and pivot share the top left corner, so a position is the offset of the text's own
    // top left from the screen's.
    layout.anchorMin = layout.anchorMax = layout.pivot = {0, 1};
    auto& label = line.Add<Label>();
    label.color = {0, 0, 0.5f, 1};
    // The line must not catch touches meant for the screens below it.
    label.raycastTarget = false;
    Label::Style style = label.GetStyle();
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = VerticalAlignment::Top;
    style.wrap = false;
    style.richText = false;
    label.SetStyle(style);
    auto& readout = root.Add<DebugReadout>();
    readout._label = &label;
    return readout;
}

// Integer division rounds down: a height of 1334 gives 26.
int DebugReadout::FontPixels() { return Screen::Height() * 2 / 100; }

glm::vec4 DebugReadout::LineBox(float x, float width, int line) {
    const float height = static_cast<float>(Screen::Height());
    const float lineHeight = height * 2 / 100;
    return {x, height + 150 - Screen::SafeArea().w + lineHeight * static_cast<float>(line), width, lineHeight};
}

void DebugReadout::Show(glm::vec4 box, std::string text) {
    // The box is in screen pixels; the canvas lays out in reference pixels.
    const float scale = GetObject().Get<Canvas>()->ScaleFactor();
    RectLayout& layout = _label->GetTransform().Layout();
    // The layout's y grows upwards, hence the minus: at scale 2, a box at (20, 150) lands at (10,
    // -75).
    layout.anchoredPosition = glm::vec2(box.x, -box.y) / scale;
    layout.sizeDelta = glm::vec2(box.z, box.w) / scale;
    Label::Style style = _label->GetStyle();
    // Style and text are set only when they differ, since callers show the readout every frame.
    if (const float size = static_cast<float>(FontPixels()) / scale; style.size != size) {
        style.size = size;
        _label->SetStyle(style);
    }
    if (text != _label->Text()) _label->SetText(std::move(text));
}

const std::string& DebugReadout::Text() const { return _label->Text(); }

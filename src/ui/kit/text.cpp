/*
 * Makes labels from the theme's text roles and keeps groups of them at one size. TextIn gives a
 * label its role's style on a single shrinking line; the builders place the rectangle and some
 * then adjust the style. SharedTextSize works on finished labels: in its late update it compares
 * them with the texts and boxes it remembers, and only after a change measures each at its own
 * limit and caps them all at the smallest result.
 */
#include "ui/kit/text.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace Kit {

namespace {

Label& TextIn(Object& object, std::string text, Theme::Text role, glm::vec4 colour) {
    auto& label = object.Add<Label>();
    Label::Style style = Theme::StyleFor(role);
    // Long words shrink to fit rather than spill: a translation may be longer than the English.
    style.autoSize = true;
    // One line is the default; DisplayLines and the Body role of BodyText turn wrapping on
    // afterwards.
    style.wrap = false;
    label.SetStyle(style);
    label.SetText(std::move(text));
    label.color = colour;
    label.raycastTarget = false;
    return label;
}

}  // namespace

Label& DisplayText(Object& parent, std::string name, std::string text, Theme::Text role, Anchor anchor, glm::vec2 size,
                   glm::vec2 offset) {
    return TextIn(Rect(parent, std::move(name), anchor, size, offset), std::move(text), role, Theme::White);
}

Label& DisplayLines(Object& parent, std::string name, std::string text, Theme::Text role, Anchor anchor, glm::vec2 size,
                    glm::vec2 offset) {
    Label& label = DisplayText(parent, std::move(name), std::move(text), role, anchor, size, offset);
    Label::Style style = label.GetStyle();
    style.wrap = true;
    label.SetStyle(style);
    return label;
}

Label& BodyText(Object& parent, std::string name, std::string text, Theme::Text role, Anchor anchor, glm::vec2 size,
                glm::vec2 offset) {
    // A role other than Caption is drawn in Ink. Only Body wraps below, so a caption stays on one
    // line and shrinks, and the outline goes whatever the role says.
    const glm::vec4 colour = role == Theme::Text::Caption ? Theme::WoodShade : Theme::Ink;
    Label& label = TextIn(Rect(parent, std::move(name), anchor, size, offset), std::move(text), role, colour);
    Label::Style style = label.GetStyle();
    style.outlined = false;
    style.wrap = role == Theme::Text::Body;
    label.SetStyle(style);
    return label;
}

// On a stretched anchor the size is added to the parent's, hence the minus: an inset of {20, 10}
// makes the label 20 narrower and 10 shorter in total, not on each side.
Label& Caption(Object& parent, std::string text, Theme::Text role, glm::vec2 inset, glm::vec2 offset) {
    return TextIn(Rect(parent, "Label", Anchor::Stretch, -inset, offset), std::move(text), role, Theme::White);
}

// Compared in place, so that a steady frame copies no text.
bool SharedTextSize::Unchanged() const {
    // Differs on the first run and whenever a label is added or removed.
    if (_texts.size() != labels.size()) return false;
    for (size_t i = 0; i < labels.size(); ++i) {
        const Label* label = labels[i].Get();
        // A label that is gone is remembered with an empty text, so it causes one new measurement
        // and not one in every frame.
        if (!label ? !_texts[i].empty() : label->Text() != _texts[i] || label->GetTransform().Size() != _boxes[i])
            return false;
    }
    return true;
}

// The empty check also protects the maximum taken below, which needs at least one element.
void SharedTextSize::LateUpdate() {
    if (labels.empty() || Unchanged()) return;
    // Read when the count changes, not at each text change: this component overwrites maxSize, and
    // its own cap would then pass for the label's limit.
    if (_ownLargest.size() != labels.size()) {
        _ownLargest.clear();
        for (const Ref<Label>& label : labels) _ownLargest.push_back(label ? label->GetStyle().maxSize : 0);
    }
    auto setLargest = [](Label& label, float size) {
        Label::Style style = label.GetStyle();
        if (style.maxSize == size) return;
        style.maxSize = size;
        label.SetStyle(style);
    };
    // Each label lays out at its own largest size first; then all take the smallest size that auto-size chose.
    float shared = std::ranges::max(_ownLargest);
    _texts.clear();
    _boxes.clear();
    for (size_t i = 0; i < labels.size(); ++i) {
        Label* label = labels[i].Get();
        _texts.push_back(label ? label->Text() : std::string());
        _boxes.push_back(label ? label->GetTransform().Size() : glm::vec2(0));
        // Covers missing labels too, as they were given an empty text above, so the dereference
        // below only meets live ones.
        if (_texts.back().empty()) continue;
        // Lifts the cap left by the last pass, so that a label whose text got shorter can grow
        // again.
        setLargest(*label, _ownLargest[i]);
        if (const float fitted = label->Mesh().fontSize; fitted > 0) shared = std::min(shared, fitted);
    }
    // Limits of 76 and 76 that fit at 60 and 76 both end at 60. The minimum keeps a label from
    // being raised above its own limit, and labels without text are capped as well.
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) setLargest(*labels[i], std::min(_ownLargest[i], shared));
}

}  // namespace Kit

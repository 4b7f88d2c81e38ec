#include "ui/kit/text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace Kit {

namespace {

Label& TextIn(Object& object, std::string text, Theme::Text role, glm::vec4 colour) {
    auto& label = object.Add<Label>();
    Label::Style style = Theme::StyleFor(role);
    // Long words shrink to fit rather than spill: a translation may be longer than the English.
    style.autoSize = true;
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
    const glm::vec4 colour = role == Theme::Text::Caption ? Theme::WoodShade : Theme::Ink;
    Label& label = TextIn(Rect(parent, std::move(name), anchor, size, offset), std::move(text), role, colour);
    Label::Style style = label.GetStyle();
    style.outlined = false;
    style.wrap = role == Theme::Text::Body;
    label.SetStyle(style);
    return label;
}

Label& Caption(Object& parent, std::string text, Theme::Text role, glm::vec2 inset, glm::vec2 offset) {
    return TextIn(Rect(parent, "Label", Anchor::Stretch, -inset, offset), std::move(text), role, Theme::White);
}

void SharedTextSize::LateUpdate() {
    std::vector<std::pair<std::string, glm::vec2>> now;
    for (const Ref<Label>& label : labels) now.emplace_back(label->Text(), label->GetTransform().Size());
    if (now == _measured) return;
    _measured = std::move(now);
    if (_ownLargest.empty())
        for (const Ref<Label>& label : labels) _ownLargest.push_back(label->GetStyle().maxSize);
    float shared = std::numeric_limits<float>::max();
    for (size_t i = 0; i < labels.size(); ++i) {
        Label::Style style = labels[i]->GetStyle();
        style.maxSize = _ownLargest[i];
        labels[i]->SetStyle(style);
        if (const float fitted = labels[i]->Mesh().fontSize; fitted > 0) shared = std::min(shared, fitted);
    }
    if (shared == std::numeric_limits<float>::max()) return;
    for (const Ref<Label>& label : labels) {
        Label::Style style = label->GetStyle();
        style.maxSize = shared;
        label->SetStyle(style);
    }
}

}  // namespace Kit

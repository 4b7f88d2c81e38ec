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

void TextSizeGroup::LateUpdate() {
    // Compared in place, so that a steady frame copies no text.
    auto chosenFor = [&](size_t i) { return labels[i] ? labels[i]->Text() == _texts[i] : _texts[i].empty(); };
    bool unchanged = _texts.size() == labels.size();
    for (size_t i = 0; unchanged && i < labels.size(); ++i) unchanged = chosenFor(i);
    if (unchanged || labels.empty()) return;

    if (_ceilings.size() != labels.size()) {
        _ceilings.clear();
        for (const Ref<Label>& label : labels) _ceilings.push_back(label ? label->GetStyle().maxSize : 0);
    }
    // Each label lays out at its own largest size first; the group then takes the smallest that auto-size chose.
    auto setCeiling = [](Label& label, float size) {
        Label::Style style = label.GetStyle();
        if (style.maxSize == size) return;
        style.maxSize = size;
        label.SetStyle(style);
    };
    float shared = std::ranges::max(_ceilings);
    _texts.clear();
    for (size_t i = 0; i < labels.size(); ++i) {
        _texts.push_back(labels[i] ? labels[i]->Text() : std::string());
        if (_texts.back().empty()) continue;
        setCeiling(*labels[i], _ceilings[i]);
        shared = std::min(shared, labels[i]->Mesh().fontSize);
    }
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) setCeiling(*labels[i], std::min(_ceilings[i], shared));
}

}  // namespace Kit

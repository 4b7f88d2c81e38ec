#include "ui/kit/buttons.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/text.h"

namespace Kit {

namespace {

// The button sprites are drawn for a button 200 pixels high: a face of 174 over a lip, with 5 pixels of room for
// the outline and the shadow below.
constexpr float DrawnHeight = 200, DrawnPad = 5, DrawnFace = 174, DrawnLip = 160, DrawnShadowPad = 17;

const char* SpriteName(ButtonColour colour) {
    switch (colour) {
        case ButtonColour::Confirm: return "button_confirm";
        case ButtonColour::Play: return "button_play";
        case ButtonColour::Utility: return "button_utility";
        case ButtonColour::Ribbon: return "button_ribbon";
    }
    return "button_confirm";
}

// A small button's label can't be as big as a main button's and still fit.
Theme::Text LabelRole(float height) { return height >= 140 ? Theme::Text::Button : Theme::Text::Small; }

void AddCaption(Object& face, const ButtonLook& look, float scale) {
    const float height = look.size.y;
    // The face's visible part, inside the room its sprite leaves for the outline.
    Object& content = Rect(face, "Content", Anchor::Stretch, glm::vec2(-2 * DrawnPad * scale));
    if (look.label.empty()) {
        if (look.icon) IconImage(content, *look.icon, Anchor::Centre, height * 0.56f);
        return;
    }
    const float pad = height * 0.24f;
    float left = pad;
    if (look.icon) {
        const float side = height * 0.5f;
        IconImage(content, *look.icon, Anchor::Left, side, {pad * 0.7f, 0});
        left = pad * 0.7f + side + height * 0.04f;
    }
    const Theme::Text role = LabelRole(height);
    const float size = std::min(Theme::SizeOf(role), height * 0.42f);
    // Outlined text drops below itself; lifting it by part of the drop centres what the eye sees.
    Label& label = Caption(content, look.label, role, {left + pad, 0}, {(left - pad) * 0.5f, size * 0.04f});
    Label::Style style = label.GetStyle();
    style.size = style.maxSize = size;
    label.SetStyle(style);
}

}  // namespace

Button& MakeButton(Object& parent, std::string name, const ButtonLook& look, Anchor anchor, glm::vec2 offset) {
    const float scale = look.size.y / DrawnHeight;
    const std::string sprite = SpriteName(look.colour);
    Object& root = Rect(parent, std::move(name), anchor, look.size, offset);

    // The lip's top hides under the face; its bottom and the shadow hang below the button's rectangle.
    Image& lip = SpriteImage(root, "Lip", sprite + "_lip", Anchor::StretchBottom,
                             {DrawnPad * 2 * scale, (DrawnLip + DrawnShadowPad + DrawnPad) * scale},
                             {0, -DrawnShadowPad * scale});
    lip.borderScale = scale;
    lip.raycastTarget = true;

    Image& face = SpriteImage(root, "Face", sprite, Anchor::StretchTop,
                              {DrawnPad * 2 * scale, (DrawnFace + DrawnPad * 2) * scale}, {0, DrawnPad * scale});
    face.borderScale = scale;
    face.raycastTarget = true;
    AddCaption(face.GetObject(), look, scale);

    auto& button = root.Add<Button>();
    button.face = &face.GetObject();
    button.sinkDistance = look.size.y * ButtonShape::Lip;
    return button;
}

Button& PrimaryButton(Object& parent, std::string name, std::string label, Anchor anchor, glm::vec2 offset) {
    return MakeButton(parent, std::move(name), {.colour = ButtonColour::Confirm, .label = std::move(label)}, anchor,
                      offset);
}

Button& PlayButton(Object& parent, std::string name, std::string label, Anchor anchor, glm::vec2 offset) {
    return MakeButton(parent, std::move(name), {.colour = ButtonColour::Play, .label = std::move(label)}, anchor,
                      offset);
}

Button& UtilityButton(Object& parent, std::string name, std::string label, Anchor anchor, glm::vec2 offset) {
    return MakeButton(parent, std::move(name),
                      {.colour = ButtonColour::Utility, .label = std::move(label), .size = {200, 100}}, anchor, offset);
}

Button& IconButton(Object& parent, std::string name, Icon icon, ButtonColour colour, float side, Anchor anchor,
                   glm::vec2 offset) {
    return MakeButton(parent, std::move(name), {.colour = colour, .icon = icon, .size = {side, side}}, anchor, offset);
}

}  // namespace Kit

#include "ui/kit/panels.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace Kit {

namespace {

// The panel sprite's outline pokes 6 pixels out, and its shadow 28 below the bottom lip.
constexpr float FramePad = 6, FrameShadow = 36;
// The ribbon sprite: its height, and where the cloth's middle is.
constexpr float RibbonHeight = 230, RibbonSpan = 1030, RibbonMiddle = 104;
// The cloth's middle hangs this far below the edge it is tied across.
constexpr float RibbonDrop = 20;

}  // namespace

Object& Panel(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    Object& panel = Rect(parent, std::move(name), anchor, size, offset);
    Image& frame = SpriteImage(panel, "Frame", "panel", Anchor::Stretch, {2 * FramePad, FramePad + FrameShadow},
                               {0, (FramePad - FrameShadow) * 0.5f});
    // The frame catches touches so that a tap on the panel never reaches what is behind it.
    frame.raycastTarget = true;
    Object& body =
        Rect(panel, "Body", Anchor::Stretch, {-2 * PanelShape::Inset, -2 * PanelShape::Inset - PanelShape::Lip},
             {0, PanelShape::Lip * 0.5f});
    body.Add<PanelBody>().frame = &panel;
    return body;
}

Object& Ribbon(Object& parent, std::string title, float width) {
    const PanelBody* body = parent.Get<PanelBody>();
    Object& host = body && body->frame ? *body->frame : parent;
    const float span = width > 0 ? width : host.transform.Size().x + 120;
    const float scale = std::min(1.f, span / RibbonSpan);
    Object& ribbon =
        Rect(host, "Ribbon", Anchor::Top, {span, RibbonHeight * scale}, {0, RibbonMiddle * scale - RibbonDrop});
    Image& cloth = ribbon.Add<Image>();
    cloth.sprite = Sprite::Load("images/ui/ribbon");
    cloth.type = Image::Type::Sliced;
    cloth.borderScale = scale;
    cloth.raycastTarget = false;
    // The title sits in the cloth between the tails, a little above its middle where the arch is.
    DisplayText(ribbon, "Title", std::move(title), Theme::Text::Title, Anchor::Top, {span - 380 * scale, 120 * scale},
                {0, -(RibbonMiddle - 60) * scale - 4});
    return ribbon;
}

Object& Banner(Object& parent, std::string name, std::string text, Anchor anchor, float width, glm::vec2 offset) {
    Image& tag = SpriteImage(parent, std::move(name), "banner", anchor, {width, width * 130 / 360}, offset);
    tag.borderScale = width / 360;
    Object& banner = tag.GetObject();
    const float height = width * 130 / 360;
    Label& label = DisplayText(banner, "Label", std::move(text), Theme::Text::Counter, Anchor::Stretch,
                               {-width * 0.36f, -height * 0.32f}, {0, height * 0.08f});
    // A tag's words are a counter's size; a tag made large to carry a title grows them with it, up to a title's.
    Label::Style style = label.GetStyle();
    style.size = style.maxSize =
        std::clamp(height * 0.31f, Theme::SizeOf(Theme::Text::Counter), Theme::SizeOf(Theme::Text::Title));
    label.SetStyle(style);
    return banner;
}

Object& Well(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    return SpriteImage(parent, std::move(name), "well", anchor, size, offset).GetObject();
}

Object& Backdrop(Object& parent, std::string name) {
    // Wider than any screen's shape, so no edge of the board shows through the dimming.
    Image& dim = Fill(parent, std::move(name), Theme::Dim, Anchor::Stretch, {400, 400});
    dim.raycastTarget = true;
    return dim.GetObject();
}

Image& ScreenBackdrop(Object& parent, std::string name) {
    return Picture(parent, std::move(name), "images/ui/screen_backdrop", Anchor::Centre, {1500, 3000});
}

void PopIn(Object& panel, Object* backdrop) {
    Tweens::Scale(panel.transform, 1.f, 0.25f).From(0.6f).Ease(Ease::OutBack);
    Image* dim = backdrop ? backdrop->Get<Image>() : nullptr;
    if (!dim) return;
    Tweens::Fade(*dim, Theme::Dim.a, 0.25f).From(0.f);
}

}  // namespace Kit

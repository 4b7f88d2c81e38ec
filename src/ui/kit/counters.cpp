#include "ui/kit/counters.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/text.h"

namespace Kit {

namespace {

Label& CountLabel(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    return DisplayText(parent, std::move(name), "0", Theme::Text::Counter, anchor, size, offset);
}

}  // namespace

void Counter::SetValue(int64_t value) { SetText(GroupedNumber(value)); }

void Counter::SetText(std::string text) {
    if (number) number->SetText(std::move(text));
}

Counter& MakeCounter(Object& parent, std::string name, Icon icon, bool withPlus, Anchor anchor, float width,
                     glm::vec2 offset) {
    const float height = CounterHeight;
    Object& root = Rect(parent, std::move(name), anchor, {width, height}, offset);
    auto& counter = root.Add<Counter>();
    // The pill starts under the icon's middle, so the icon sits on its end as a coin on a tray.
    const float iconSide = height * 1.3f;
    const float pillLeft = iconSide * 0.35f;
    Image& pill =
        SpriteImage(root, "Pill", "track", Anchor::StretchLeft, {width - pillLeft + 12, 12}, {pillLeft - 6, 0});
    pill.raycastTarget = true;
    counter.icon = &IconImage(root, icon, Anchor::Left, iconSide, {-iconSide * 0.15f, 0});
    const float right = withPlus ? height * 0.7f : height * 0.3f;
    const float left = iconSide * 0.85f;
    counter.number = &CountLabel(root, "Number", Anchor::Stretch, {-(left + right), 0}, {(left - right) * 0.5f, 2});
    if (withPlus) {
        const float side = height * 0.95f;
        counter.plus = &IconButton(root, "Plus", Icon::Plus, ButtonColour::Confirm, side, Anchor::Right,
                                   {side * 0.35f, side * 0.06f});
    }
    return counter;
}

LevelCounter MakeLevelCounter(Object& parent, std::string name, Anchor anchor, float width, glm::vec2 offset) {
    const float height = CounterHeight;
    Object& root = Rect(parent, std::move(name), anchor, {width, height}, offset);
    const float starSide = height * 1.55f;
    const float barLeft = starSide * 0.5f;
    LevelCounter level;
    level.bar = &Bar(root, "Bar", BarColour::Cyan, Anchor::Left, {width - barLeft, height * 0.82f}, {barLeft, 0});
    // The star stands over the bar's left end, so the fill starts where the star lets it be seen.
    level.bar->coveredLeft = starSide * 0.3f;
    Image& star = IconImage(root, Icon::Star, Anchor::Left, starSide, {-starSide * 0.18f, height * 0.02f});
    // The number keeps inside the star's body: a level of two or three digits shrinks to fit it.
    level.level = &CountLabel(star.GetObject(), "Level", Anchor::Stretch, {-starSide * 0.58f, -starSide * 0.5f},
                              {0, -starSide * 0.04f});
    Label::Style style = level.level->GetStyle();
    style.size = style.maxSize = Theme::SizeOf(Theme::Text::Counter) * 1.2f;
    style.minSize = style.size * 0.5f;
    style.autoSize = true;
    style.wrap = false;
    level.level->SetStyle(style);
    return level;
}

std::string GroupedNumber(int64_t value) {
    // The smallest value has no positive twin, so the magnitude is taken one short and made up unsigned.
    const uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

}  // namespace Kit

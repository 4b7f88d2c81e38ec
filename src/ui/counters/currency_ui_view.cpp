/*
 * Builds a counter's objects in code and hands them to one `CurrencyUI`: the kit's counter as the
 * frame, two hidden labels and a builder for the flying icons.
 */
#include "ui/counters/currency_ui_view.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/counters/currency_ui.h"
#include "ui/kit/counters.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

constexpr float FlyingIconSide = 96;

// Makes a label that starts empty and fully transparent, since the sequences in `CurrencyUI` set
// its text and fade it in, and that takes no touches.
Label& ChangeText(Object& parent, std::string name, Anchor anchor, glm::vec2 offset) {
    Label& label = Kit::DisplayText(parent, std::move(name), "", Kit::Theme::Text::Counter, anchor, {320, 90}, offset);
    label.raycastTarget = false;
    label.color.a = 0;
    return label;
}

}  // namespace

CurrencyUI& MakeCurrencyUI(Object& parent, const Currency& currency, bool withPlus, Anchor anchor, float width,
                           glm::vec2 offset, int sortingOrder) {
    Object& root = Kit::Rect(parent, "Counter", Anchor::Stretch, {0, 0});
    // The canvas and its group sit on the counter's own object because `CurrencyUI::Awake` looks
    // them up from there for the fade.
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    root.Add<CanvasGroup>().blocksRaycasts = true;

    Kit::Counter& counter = Kit::MakeCounter(root, "Frame", Kit::Icon::Coin, withPlus, anchor, width, offset);
    auto& ui = root.Add<CurrencyUI>();
    ui.currency = &currency;
    ui.frame = counter.GetObject();
    ui.icon = counter.icon;
    ui.valueText = counter.number;
    ui.popupText = ChangeText(counter.GetObject(), "Change", Anchor::Bottom, {0, -20});
    ui.amountTxt = ChangeText(root, "Amount", Anchor::Centre, {0, 0});
    // The builder captures nothing, so it can be called long after this function's locals are
    // gone.
    ui.poolObject = [](Object& container) -> Image& {
        Image& image = Kit::Rect(container, "Flying icon", Anchor::Centre, glm::vec2(FlyingIconSide)).Add<Image>();
        image.raycastTarget = false;
        return image;
    };
    // Comes after `currency` and `icon` are set, as it returns early without them; a cached sprite
    // of the currency replaces the coin passed above.
    ui.SetGraphic();
    return ui;
}

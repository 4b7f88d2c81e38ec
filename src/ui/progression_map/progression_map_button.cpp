/*
 * Opens the progression map on a click and keeps the badge in step with it: a pool unlock raises
 * the badge, a click lowers it. Whether there is news is held only in the badge object's active
 * state.
 */
#include "ui/progression_map/progression_map_button.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "packs/shop/shop_state.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/progression_map/progression_map_ui.h"

namespace UI::ProgressionMap {

void ProgressionMapButton::Awake() {
    _button = GetObject().Get<Button>();
    if (alertBadge) alertBadge->SetActive(false);
    if (_button) _button->OnClick.Add(this, &ProgressionMapButton::OnClick);
    // The pool itself is ignored, so a second unlock before the click leaves the badge as it is.
    ShopState::OnPackPoolUnlocked.Add(this, [this](PackPool&) { ShowAlert(); });
}

void ProgressionMapButton::ShowAlert() {
    if (alertBadge) alertBadge->SetActive(true);
}

void ProgressionMapButton::OnClick() {
    if (ProgressionMapUI* map = ProgressionMapUI::Instance()) map->Show();
    if (alertBadge) alertBadge->SetActive(false);
}

ProgressionMapButton& MakeProgressionMapButton(Object& parent, Anchor anchor, glm::vec2 offset) {
    Button& button = Kit::IconButton(parent, "ProgressionMapButton", Kit::Icon::Star, Kit::ButtonColour::Utility, 130,
                                     anchor, offset);
    Object& badge =
        Kit::SpriteImage(button.GetObject(), "Alert", "badge", Anchor::TopRight, {50, 50}, {10, 10}).GetObject();
    // The component goes on the button's own object because `Awake` looks for the `Button` there.
    auto& map = button.GetObject().Add<ProgressionMapButton>();
    map.alertBadge = badge;
    return map;
}

}  // namespace UI::ProgressionMap

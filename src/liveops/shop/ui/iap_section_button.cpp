/*
 * Sends a tap to IAPShopUI::OpenTab and, when the shop reports the choice through SetSelected,
 * swaps the image between the pressed colour and the one Awake saved.
 */
#include "liveops/shop/ui/iap_section_button.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace IAPSystem::UI {

void IAPSectionButton::Awake() {
    if (Button* button = GetObject().Get<Button>()) button->OnClick.Add(this, &IAPSectionButton::OnClick);
    if (image) _normalColor = image->color;
}

void IAPSectionButton::OnClick() { IAPShopUI::OpenTab(section); }

void IAPSectionButton::SetSelected(bool selected) {
    if (image) image->color = selected ? pressedColor : _normalColor;
}

}  // namespace IAPSystem::UI

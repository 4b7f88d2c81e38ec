/*
 * Hides its own object at once and shows it again only if the first lucky-spin ticket has not been
 * received, listening from then on for a tap or for the wheel's panel.
 */
#include "liveops/shop/ui/ticket_iap_button_activator.h"

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "liveops/lucky_spin/lucky_spin_ui.h"
#include "liveops/shop/ui/iap_shop_ui.h"

namespace IAPSystem::UI::Extra {

void TicketIAPButtonActivator::Awake() {
    GetObject().SetActive(false);
    if (SaveLoadManager::Instance().playerSave.FirstLuckySpinTicketReceived()) return;
    if (Button* button = GetObject().Get<Button>()) button->OnClick.Add(this, &TicketIAPButtonActivator::OnClick);
    GetObject().SetActive(true);
    LuckySpin::LuckySpinUI::OnShow.Add(this, &TicketIAPButtonActivator::OnLuckySpinShown);
}

void TicketIAPButtonActivator::OnDestroy() {
    // `OnShow` is static and can outlive this object, so a handler left on it could be called on a
    // destroyed component.
    LuckySpin::LuckySpinUI::OnShow.Remove(this, &TicketIAPButtonActivator::OnLuckySpinShown);
}

void TicketIAPButtonActivator::OnClick() { IAPShopUI::ShowFeedback(message, 1); }

void TicketIAPButtonActivator::OnLuckySpinShown(bool shown) {
    if (shown) GetObject().SetActive(false);
}

}  // namespace IAPSystem::UI::Extra

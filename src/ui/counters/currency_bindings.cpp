/*
 * Passes the home shop's enter and exit events on to the `Show` and `Hide` of the `CurrencyUI` on
 * the same object, and handles a press on the gems' button. The two calls come in pairs, as the
 * counter keeps count of its requests.
 */
#include "ui/counters/currency_bindings.h"

#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "liveops/shop/ui/iap_shop_ui.h"
#include "packs/post_pack/get_next_pack_ui.h"
#include "packs/shop/shop_state.h"
#include "ui/counters/currency_ui.h"
#include "ui/tab_bar/tab_bar.h"

void MoneyUI::Awake() {
    _currencyUI = GetObject().Get<CurrencyUI>();
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &MoneyUI::Show);
        shop->OnExit.Add(this, &MoneyUI::Hide);
    }
    // The Money counter also stands over the offer to buy the next pack, while it is up.
    if (typeid(*this) != typeid(MoneyUI)) return;
    // Reached by a plain `MoneyUI` only: `GemsUI` inherits this `Awake`, and the exact type check
    // above returns for it, so the gems counter stays out of the offer.
    GetNextPackUI::OnGetNextPackWithMoneyUiShown.Add(this, &MoneyUI::Show);
    GetNextPackUI::OnGetNextPackWithMoneyUiHide.Add(this, &MoneyUI::Hide);
}

void MoneyUI::Show() {
    if (_currencyUI) _currencyUI->Show();
}

void MoneyUI::Hide() {
    if (_currencyUI) _currencyUI->Hide();
}

void GemsUI::OnButtonClicked() {
    if (!SaveLoadManager::Instance().playerSave.TutorialCompleted()) return;
    // The cast gives null for another state and for no state at all, so the press then does
    // nothing.
    if (!dynamic_cast<ShopState*>(GameStateManager::State())) return;
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::Shop);
    IAPSystem::UI::IAPShopUI::OpenTab(IAPSystem::UI::IAPShopUI::Section::Gems);
}

void TicketsUI::Awake() {
    _currencyUI = GetObject().Get<CurrencyUI>();
    // By default this makes the scale (1.5, 1.5, 1.5), which replaces the icon template's scale
    // and does not multiply it.
    if (_currencyUI) _currencyUI->OverrideParticleScale(glm::vec3(overrideScale));
}

void TicketsUI::Show() {
    if (_currencyUI) _currencyUI->Show();
}

void TicketsUI::Hide() {
    if (_currencyUI) _currencyUI->Hide();
}

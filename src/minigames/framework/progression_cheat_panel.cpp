/*
 * Polls the game state on each update and switches the cheat buttons to match, while the click
 * handlers pass the work to ProgressionManager or CurrencyManager. The panel keeps no state of its
 * own: whether the shortcuts are on is stored in the manager. Pack buttons do nothing without a
 * manager, but the currency buttons don't need one.
 */
#include "minigames/framework/progression_cheat_panel.h"

#include <optional>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "minigames/framework/progression_manager.h"
#include "packs/shop/shop_state.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/transitions/settings_ui.h"

namespace {

constexpr int CheatAmount = 1000;

bool OnHomeShop() {
    const ShopState* shop = ShopState::Instance();
    // The checks run left to right, so the tab bar is asked for its instance only once it is known
    // to exist.
    return shop && GameStateManager::State() == shop && TabBarTool::TabBar::Exists() &&
           TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::Home;
}

bool SettingsOpen() {
    const SettingsUI* settings = SettingsUI::Instance();
    return settings && settings->IsVisible();
}

template <typename Kind>
void Grant() {
    // A level's steps pass false here and leave the marking of the save to FinishGame. No
    // FinishGame follows a grant, so it passes true.
    CurrencyManager::ModifyCurrency<Kind>(CheatAmount, true);
    CurrencyManager::ModifyCurrencyParticles<Kind>(CheatAmount, 5, std::nullopt, 0.1f);
}

}  // namespace

void ProgressionCheatPanel::Update() { Refresh(); }

void ProgressionCheatPanel::Refresh() {
    const ProgressionManager* manager = ProgressionManager::Instance();
    // `home` is false without a manager, and that is what protects the `manager->` call two lines
    // down, which runs only when `home` holds.
    const bool home = manager && OnHomeShop(), settings = SettingsOpen();
    if (toggle) toggle->SetActive(home && settings);
    if (shortcuts) shortcuts->SetActive(home && !settings && manager->DebugButtonsVisible());
    if (toggleLabel && manager) toggleLabel->SetText(manager->DebugButtonsVisible() ? "CHEATS: True" : "CHEATS: False");
}

void ProgressionCheatPanel::OnToggleClicked() {
    if (ProgressionManager* manager = ProgressionManager::Instance()) manager->ToggleDebugButtons();
    // Updates the caption and buttons within the click instead of at the next update.
    Refresh();
}

void ProgressionCheatPanel::OnGetPackClicked() {
    if (ProgressionManager* manager = ProgressionManager::Instance()) manager->DebugGetNextPackCards(1);
}

void ProgressionCheatPanel::OnGetFivePacksClicked() {
    // One call with 5, not five calls with 1, so the return to the shop happens once, after the
    // last pack.
    if (ProgressionManager* manager = ProgressionManager::Instance()) manager->DebugGetNextPackCards(5);
}

void ProgressionCheatPanel::OnGetMoneyClicked() { Grant<Money>(); }

void ProgressionCheatPanel::OnGetGemsClicked() { Grant<Gem>(); }

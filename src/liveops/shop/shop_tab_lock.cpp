/*
 * Controls when the Shop tab opens and which of its two badges shows. The lock and the badges keep
 * no state of their own about the shop: they ask the save, the tab bar and `IAPManager` again at
 * each event. Listeners added in `Awake` are taken off in `OnDestroy`, so no event calls a
 * destroyed component.
 */
#include "liveops/shop/shop_tab_lock.h"

#include "collection/catalogue/pack_pool.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/shop/iap_manager.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/tab_bar/tab_bar.h"

namespace IAPSystem {

namespace {

bool TutorialCompleted() {
    // Without a save manager the tutorial counts as unfinished, which keeps the tab locked and the
    // badges off.
    return SaveLoadManager::Exists() && SaveLoadManager::Instance().playerSave.TutorialCompleted();
}

bool ShopTabSelected() {
    return TabBarTool::TabBar::Exists() && TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::Shop;
}

}  // namespace

void ShopUnlockCondition::Awake() {
    UnlockCondition::Awake();
    IAPManager::OnInitialized.Add(this, &ShopUnlockCondition::OnCatalogueReady);
}

void ShopUnlockCondition::OnDestroy() {
    IAPManager::OnInitialized.Remove(this, &ShopUnlockCondition::OnCatalogueReady);
}

bool ShopUnlockCondition::IsUnlocked() const { return IAPManager::Initialized() && TutorialCompleted(); }

void ShopUnlockCondition::ShowWarning() {
    if (!TabBarTool::TabBar::Exists()) return;
    // The tutorial comes first: when both conditions are unmet, the player reads the tutorial
    // warning.
    if (!TutorialCompleted())
        TabBarTool::TabBar::Instance().ShowWarning(warningMessageTutorial);
    else if (!IAPManager::Initialized())
        TabBarTool::TabBar::Instance().ShowWarning(warningMessage);
    else
        Log::Error("ShopUnlockCondition: the Shop tab is open, there is nothing to warn of");
}

void ShopUnlockCondition::OnCatalogueReady() {
    // The catalogue can become ready after the bar last tested its tabs, so the bar is told to
    // test them again.
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().UpdateButtonsConditions();
}

void ShopTabAlertBadge::Awake() {
    TabAlertBadge::Awake();
    IAPManager::OnBundleRegistered.Add(this, &ShopTabAlertBadge::UpdateStatus);
    IAPManager::OnFreeTimerEnded.Add(this, &ShopTabAlertBadge::UpdateStatus);
    Hide();
}

void ShopTabAlertBadge::OnDestroy() {
    TabAlertBadge::OnDestroy();
    IAPManager::OnBundleRegistered.Remove(this, &ShopTabAlertBadge::UpdateStatus);
    IAPManager::OnFreeTimerEnded.Remove(this, &ShopTabAlertBadge::UpdateStatus);
}

void ShopTabAlertBadge::UpdateStatus() {
    // While the Shop tab is open the badge keeps its present state, whatever event arrives.
    if (ShopTabSelected()) return;
    GetObject().SetActive(TutorialCompleted() && IAPManager::AreFreeCurrentBundlesAvailable());
}

void ShopTabFreeBadge::Awake() {
    TabAlertBadge::Awake();
    IAPManager::OnBundleRegistered.Add(this, &ShopTabFreeBadge::UpdateStatus);
    IAPManager::OnFreeTimerEnded.Add(this, &ShopTabFreeBadge::UpdateStatus);
    ShopState::OnPackPoolUnlocked.Add(this, &ShopTabFreeBadge::OnPackPoolUnlocked);
}

void ShopTabFreeBadge::OnDestroy() {
    TabAlertBadge::OnDestroy();
    IAPManager::OnBundleRegistered.Remove(this, &ShopTabFreeBadge::UpdateStatus);
    IAPManager::OnFreeTimerEnded.Remove(this, &ShopTabFreeBadge::UpdateStatus);
    ShopState::OnPackPoolUnlocked.Remove(this, &ShopTabFreeBadge::OnPackPoolUnlocked);
}

void ShopTabFreeBadge::UpdateStatus() {
    if (ShopTabSelected()) return;
    // The last test gives a free bundle precedence: with one free and one video bundle only the
    // other badge shows, and once the free one is taken this badge can take over.
    GetObject().SetActive(TutorialCompleted() && IAPManager::AreRVCurrentBundlesAvailable() &&
                          !IAPManager::AreFreeCurrentBundlesAvailable());
}

}  // namespace IAPSystem

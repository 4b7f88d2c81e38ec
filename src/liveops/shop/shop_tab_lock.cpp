#include "liveops/shop/shop_tab_lock.h"

#include "engine/scene/object.h"
#include "liveops/shop/iap_manager.h"
#include "ui/tab_bar/tab_bar.h"

namespace IAPSystem {

void ShopUnlockCondition::Awake() {
    UnlockCondition::Awake();
    IAPManager::OnInitialized.Add(this, &ShopUnlockCondition::OnCatalogueReady);
}

void ShopUnlockCondition::OnDestroy() {
    IAPManager::OnInitialized.Remove(this, &ShopUnlockCondition::OnCatalogueReady);
}

bool ShopUnlockCondition::IsUnlocked() const { return IAPManager::Initialized(); }

void ShopUnlockCondition::ShowWarning() {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().ShowWarning(warningMessage);
}

void ShopUnlockCondition::OnCatalogueReady() {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().UpdateButtonsConditions();
}

void ShopTabAlertBadge::UpdateStatus() {
    GetObject().SetActive(IAPManager::AreFreeCurrentBundlesAvailable() || IAPManager::AreRVCurrentBundlesAvailable());
}

}  // namespace IAPSystem

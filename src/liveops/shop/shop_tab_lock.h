#pragma once

#include "engine/localisation/localized_string.h"
#include "ui/tab_bar/tab_badges.h"
#include "ui/tab_bar/unlock_condition.h"

namespace IAPSystem {

/// The Shop tab opens once the shop catalogue is ready; until then the bar's banner says it is on its way.
class ShopUnlockCondition : public TabBarTool::UnlockCondition {
public:
    LocalizedString warningMessage;

    bool IsUnlocked() const override;
    void ShowWarning() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCatalogueReady();
};

/// The Shop tab's badge: a free bundle, or one for a video, can be claimed now.
class ShopTabAlertBadge : public VisualNotifications::TabAlertBadge {
public:
    ShopTabAlertBadge() : TabAlertBadge(TabBarTool::Tab::Shop) {}
    void UpdateStatus() override;
};

}  // namespace IAPSystem

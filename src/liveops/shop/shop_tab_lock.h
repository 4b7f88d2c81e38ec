#pragma once

#include "engine/localisation/localized_string.h"
#include "ui/tab_bar/tab_badges.h"
#include "ui/tab_bar/unlock_condition.h"

class PackPool;

namespace IAPSystem {

/// The Shop tab opens once the opening tutorial is done and the shop catalogue is ready; until then the bar's banner
/// says which of the two it waits for.
class ShopUnlockCondition : public TabBarTool::UnlockCondition {
public:
    LocalizedString warningMessage, warningMessageTutorial;

    bool IsUnlocked() const override;
    void ShowWarning() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCatalogueReady();
};

/// The Shop tab's badge after the opening tutorial: a free bundle can be taken now. It re-checks whenever a tab is
/// selected, whenever a shop button registers a new bundle and whenever a free bundle's period ends, and starts hidden.
class ShopTabAlertBadge : public VisualNotifications::TabAlertBadge {
public:
    ShopTabAlertBadge() : TabAlertBadge(TabBarTool::Tab::Shop) {}
    void UpdateStatus() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// The Shop tab's second badge: a bundle can be taken for a video while none is free, so at most one of the two
/// shop badges shows. It also re-checks when a new pack pool opens, since that restarts the pool bundles' timers.
class ShopTabFreeBadge : public VisualNotifications::TabAlertBadge {
public:
    ShopTabFreeBadge() : TabAlertBadge(TabBarTool::Tab::Shop) {}
    void UpdateStatus() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPackPoolUnlocked(PackPool&) { UpdateStatus(); }
};

}  // namespace IAPSystem

#include "ui/tab_bar/tab_badges.h"

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "modes/trophy_road/league_order.h"
#include "ui/rewards/reward_claim_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace VisualNotifications {

void VisualNotification::Hide() { GetObject().SetActive(false); }

void TabAlertBadge::Awake() { TabBarTool::TabBar::OnTabSelected.Add(this, &TabAlertBadge::CheckForShow); }

void TabAlertBadge::OnDestroy() { TabBarTool::TabBar::OnTabSelected.Remove(this, &TabAlertBadge::CheckForShow); }

void TabAlertBadge::CheckForShow(TabBarTool::Tab tab) {
    if (tab == _own)
        Hide();
    else
        UpdateStatus();
}

void BattleSelectorTabAlertBadge::UpdateStatus() {
    bool shown = false;
    if (SaveLoadManager::Exists()) {
        const SaveLoadManager& saves = SaveLoadManager::Instance();
        const auto leagues = TrophyRoad::LeaguesInOrder();
        shown = saves.gameEventsSave.HasUnlockedAndActiveEvents() ||
                (!leagues.empty() && saves.trophyRoadSave.HasUnlocked(*leagues.front()));
    }
    GetObject().SetActive(shown);
}

void HomeTabAlertBadge::UpdateStatus() {
    if (TabBarTool::TabBar::Exists() && TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::Home) return;
    GetObject().SetActive(RewardClaimUI::AtLeastOneClaim());
}

void RewClaimUiAlertBadge::Awake() {
    RewardClaimUI::OnButtonStateChanged.Add(this, &RewClaimUiAlertBadge::TryToShow);
    GetObject().SetActive(false);
}

void RewClaimUiAlertBadge::UpdateStatus() { GetObject().SetActive(_buttonShown); }

void RewClaimUiAlertBadge::TryToShow(bool buttonShown) {
    _buttonShown = buttonShown;
    UpdateStatus();
}

}  // namespace VisualNotifications

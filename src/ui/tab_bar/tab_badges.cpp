#include "ui/tab_bar/tab_badges.h"

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "modes/trophy_road/league_order.h"
#include "modes/trophy_road/ui/trophy_road_ui.h"
#include "ui/rewards/reward_claim_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace VisualNotifications {

namespace {

bool FirstLeagueUnlocked(const SaveLoadManager& saves) {
    const auto leagues = TrophyRoad::LeaguesInOrder();
    return !leagues.empty() && saves.trophyRoadSave.HasUnlocked(*leagues.front());
}

}  // namespace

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
        shown = saves.gameEventsSave.HasUnlockedAndActiveEvents() || FirstLeagueUnlocked(saves);
    }
    GetObject().SetActive(shown);
}

void TrophyTabAlertBadge::Awake() {
    TabAlertBadge::Awake();
    TrophyRoad::UI::TrophyRoadUI::OnShow.Add(this, &TrophyTabAlertBadge::ResetCounter);
    ResetCounter();
}

void TrophyTabAlertBadge::ResetCounter() {
    _startPackId = SaveLoadManager::Exists() ? SaveLoadManager::Instance().collectionSave.hitTimelineCounter : 0;
}

void TrophyTabAlertBadge::UpdateStatus() {
    bool shown = false;
    if (SaveLoadManager::Exists()) {
        const SaveLoadManager& saves = SaveLoadManager::Instance();
        shown = _startPackId != 0 && saves.collectionSave.hitTimelineCounter - _startPackId >= shopPacksBought &&
                FirstLeagueUnlocked(saves);
    }
    GetObject().SetActive(shown);
}

void HomeTabAlertBadge::UpdateStatus() {
    if (TabBarTool::TabBar::Exists() && TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::Home) return;
    GetObject().SetActive(GameTasks::UI::TasksUI::AtLeastOneClaim() || RewardClaimUI::AtLeastOneClaim());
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

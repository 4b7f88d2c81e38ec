/*
 * Shows or hides alert marks by switching their own objects on and off. Tab badges subscribe to
 * the tab bar's selection event when they wake; a selection hides the badge of the opened tab and
 * makes the others run their own test against the saves or the claim screens. The claim button's
 * badge stands apart and follows that button's event instead. Without a save manager, the tests
 * that need saves come out hidden.
 */
#include "ui/tab_bar/tab_badges.h"

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "liveops/live_events/game_events_manager.h"
#include "modes/trophy_road/league_order.h"
#include "modes/trophy_road/ui/trophy_road_ui.h"
#include "ui/rewards/reward_claim_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace VisualNotifications {

namespace {

bool TrophyRoadOpen(const SaveLoadManager& saves) {
    const auto leagues = TrophyRoad::LeaguesInOrder();
    // The empty test comes first, since front() on an empty list is undefined.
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
        // Only events the game still has count: a saved one whose content is gone has nothing left to play.
        shown = GameEvents::GameEventsManager::HasUncompletedEvents() || TrophyRoadOpen(saves);
    }
    GetObject().SetActive(shown);
}

void TrophyTabAlertBadge::Awake() {
    TabAlertBadge::Awake();
    TrophyRoad::UI::TrophyRoadUI::OnShow.Add(this, &TrophyTabAlertBadge::ResetCounter);
    // Counting starts on waking, so packs opened earlier do not raise the badge.
    ResetCounter();
}

void TrophyTabAlertBadge::OnDestroy() {
    TabAlertBadge::OnDestroy();
    TrophyRoad::UI::TrophyRoadUI::OnShow.Remove(this, &TrophyTabAlertBadge::ResetCounter);
}

// Only moves the starting point; the mark itself changes at the next UpdateStatus.
void TrophyTabAlertBadge::ResetCounter() {
    _startPackId = SaveLoadManager::Exists() ? SaveLoadManager::Instance().collectionSave.hitTimelineCounter : 0;
}

// With a start of 12 and the default of 5, a count of 16 gives 4 and stays hidden, while 17 gives
// 5 and shows if the first league is unlocked.
void TrophyTabAlertBadge::UpdateStatus() {
    bool shown = false;
    if (SaveLoadManager::Exists()) {
        const SaveLoadManager& saves = SaveLoadManager::Instance();
        // A start of 0 waits for the next look at the road: the count would otherwise span the whole pool.
        shown = _startPackId != 0 && saves.collectionSave.hitTimelineCounter - _startPackId >= shopPacksBought &&
                TrophyRoadOpen(saves);
    }
    GetObject().SetActive(shown);
}

void HomeTabAlertBadge::UpdateStatus() {
    // While Home is selected the mark is left as it is. The bar stores the new tab before raising
    // its event, so a change to another tab gets past this test.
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

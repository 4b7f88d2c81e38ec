/*
 * Switches its own object and the icon's animation on or off together, following the answer of
 * TasksUI::AtLeastOneClaim. Events from the panel and the tab bar only prompt a fresh check, so no
 * claim state is kept here. Subscriptions run from Awake to OnDestroy and don't follow the
 * object's active state; otherwise a hidden badge would hear nothing that could show it again.
 */
#include "liveops/daily_tasks/ui/tasks_alert_badge.h"

#include "engine/animation/animator_component.h"
#include "engine/scene/object.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace VisualNotifications {

using GameTasks::UI::TasksUI;

void TasksAlertBadge::Awake() {
    TasksUI::OnButtonDisplay.Add(this, &TasksAlertBadge::CheckAlertByButton);
    TabBarTool::TabBar::OnTabSelected.Add(this, &TasksAlertBadge::CheckAlertByTab);
    TasksUI::OnTasksUIClosed.Add(this, &TasksAlertBadge::UpdateStatus);
    Hide();
}

void TasksAlertBadge::OnEnable() { UpdateStatus(); }

void TasksAlertBadge::OnDestroy() {
    TasksUI::OnButtonDisplay.Remove(this, &TasksAlertBadge::CheckAlertByButton);
    TabBarTool::TabBar::OnTabSelected.Remove(this, &TasksAlertBadge::CheckAlertByTab);
    TasksUI::OnTasksUIClosed.Remove(this, &TasksAlertBadge::UpdateStatus);
}

void TasksAlertBadge::CheckAlertByButton(bool buttonShown) {
    if (buttonShown)
        UpdateStatus();
    else
        Hide();
}

void TasksAlertBadge::CheckAlertByTab(TabBarTool::Tab tab) {
    if (tab == TabBarTool::Tab::Home) UpdateStatus();
}

void TasksAlertBadge::UpdateStatus() {
    const bool claimable = TasksUI::AtLeastOneClaim();
    GetObject().SetActive(claimable);
    SetNotify(claimable);
}

void TasksAlertBadge::Hide() {
    // The animator belongs to the button's icon, not to this object, so hiding the badge alone
    // would leave the icon moving.
    SetNotify(false);
    VisualNotification::Hide();
}

void TasksAlertBadge::SetNotify(bool on) {
    if (iconNotifyAnim && iconNotifyAnim->HasController()) iconNotifyAnim->SetBool(NotifyParameter, on);
}

}  // namespace VisualNotifications

#include "liveops/daily_tasks/ui/tasks_alert_badge.h"

#include "engine/scene/object.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace VisualNotifications {

void TasksAlertBadge::Awake() {
    GameTasks::UI::TasksUI::OnButtonDisplay.Add(this, &TasksAlertBadge::CheckAlertByButton);
    TabBarTool::TabBar::OnTabSelected.Add(this, &TasksAlertBadge::CheckAlertByTab);
    GameTasks::UI::TasksUI::OnTasksUIClosed.Add(this, [this] { UpdateStatus(); });
    Hide();
}

void TasksAlertBadge::Hide() { GetObject().SetActive(false); }

void TasksAlertBadge::UpdateStatus() { GetObject().SetActive(GameTasks::UI::TasksUI::AtLeastOneClaim()); }

void TasksAlertBadge::CheckAlertByButton(bool buttonShown) {
    if (buttonShown)
        UpdateStatus();
    else
        Hide();
}

void TasksAlertBadge::CheckAlertByTab(TabBarTool::Tab tab) {
    if (tab == TabBarTool::Tab::Home) UpdateStatus();
}

}  // namespace VisualNotifications

#pragma once

#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_badges.h"

namespace VisualNotifications {

/// The badge on the Home screen's daily-tasks button: shown exactly while a task or the plan's best reward waits to
/// be claimed. It re-checks when the button is shown, when the Home tab is selected, when the tasks panel closes and
/// whenever its own object becomes active; other tabs leave it as it is. Nothing of it is saved.
class TasksAlertBadge : public VisualNotification {
public:
    void CheckAlertByButton(bool buttonShown);
    void CheckAlertByTab(TabBarTool::Tab tab);
    void UpdateStatus() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace VisualNotifications

#pragma once

#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_badges.h"

namespace VisualNotifications {

/// The badge of the Home screen's tasks button: shown exactly while a task or the best reward waits to be claimed.
/// It hides when created and with the button, and checks again whenever the button shows, the Home tab is selected,
/// the tasks panel closes, or it becomes active itself.
class TasksAlertBadge : public VisualNotification {
public:
    void Hide() override;
    void UpdateStatus() override;
    void CheckAlertByButton(bool buttonShown);
    void CheckAlertByTab(TabBarTool::Tab tab);

protected:
    void Awake() override;
    void OnEnable() override { UpdateStatus(); }
};

}  // namespace VisualNotifications

#pragma once

#include "engine/scene/ref.h"
#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_badges.h"

class AnimatorComponent;

namespace VisualNotifications {

/// The badge on the Home screen's daily-tasks button: shown exactly while a task or the plan's best reward waits to
/// be claimed. It re-checks when the button is shown, when the Home tab is selected, when the tasks panel closes and
/// whenever its own object becomes active; other tabs leave it as it is. While it shows, the button's icon
/// animates: its animator's bool "NotifyOn" always follows the badge. Nothing of it is saved.
class TasksAlertBadge : public VisualNotification {
public:
    static constexpr const char* NotifyParameter = "NotifyOn";

    /// The animator of the button's icon, with the bool parameter "NotifyOn"; none leaves the icon still.
    Ref<AnimatorComponent> iconNotifyAnim;

    void CheckAlertByButton(bool buttonShown);
    void CheckAlertByTab(TabBarTool::Tab tab);
    void UpdateStatus() override;
    void Hide() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetNotify(bool on);
};

}  // namespace VisualNotifications

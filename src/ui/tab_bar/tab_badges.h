#pragma once

#include "engine/scene/component.h"
#include "ui/tab_bar/tab.h"

/// Small alert marks on the tab buttons that tell the player something waits behind a tab. A badge shows and hides
/// by activating its own object, so it must sit on an object of its own. Nothing of them is saved.
namespace VisualNotifications {

class VisualNotification : public Component {
public:
    virtual void Hide();
    /// Evaluates the badge's test and shows or hides it.
    virtual void UpdateStatus() = 0;
};

/// A badge of one tab: it re-checks itself whenever a tab is selected and hides while its own tab is open, since the
/// player is looking at that screen already.
class TabAlertBadge : public VisualNotification {
public:
    void CheckForShow(TabBarTool::Tab tab);

protected:
    explicit TabAlertBadge(TabBarTool::Tab own) : _own(own) {}
    void Awake() override;
    void OnDestroy() override;

private:
    TabBarTool::Tab _own;
};

/// The battle tab's badge: a live event under way, or the trophy road's first league unlocked.
class BattleSelectorTabAlertBadge : public TabAlertBadge {
public:
    BattleSelectorTabAlertBadge() : TabAlertBadge(TabBarTool::Tab::BattleSelector) {}
    void UpdateStatus() override;
};

/// The battle tab's trophy badge: shown once `shopPacksBought` packs have been opened in the current pool since the
/// trophy road was last shown (or since the badge was made), and the road's first league is unlocked. A count that
/// starts at 0, or a pool that starts the timeline again, keeps it hidden until the road is next shown.
class TrophyTabAlertBadge : public TabAlertBadge {
public:
    int shopPacksBought = 5;

    TrophyTabAlertBadge() : TabAlertBadge(TabBarTool::Tab::BattleSelector) {}
    void UpdateStatus() override;
    void ResetCounter();

protected:
    void Awake() override;

private:
    int _startPackId = 0;
};

/// The Home tab's badge: a daily task or the tasks' best reward waits to be claimed, or a reward in the claim list.
class HomeTabAlertBadge : public TabAlertBadge {
public:
    HomeTabAlertBadge() : TabAlertBadge(TabBarTool::Tab::Home) {}
    void UpdateStatus() override;
};

/// The claim button's badge: shown exactly while the button is.
class RewClaimUiAlertBadge : public VisualNotification {
public:
    void TryToShow(bool buttonShown);
    void UpdateStatus() override;

protected:
    void Awake() override;

private:
    bool _buttonShown = false;
};

}  // namespace VisualNotifications

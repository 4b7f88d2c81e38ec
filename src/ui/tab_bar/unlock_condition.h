#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace TabBarTool {

class TabBarButton;

/// Why a tab may not be opened yet: placed beside a `TabBarButton`, which asks it on every press and refresh. It
/// finds that button when it wakes, and the button finds it, so either may wake first.
class UnlockCondition : public Component {
public:
    TabBarButton* TabButton() const { return _tabButton.Get(); }

    virtual bool IsUnlocked() const = 0;
    /// Tells the player, through the bar's banner, what unlocks the tab.
    virtual void ShowWarning() = 0;

protected:
    void Awake() override;

private:
    Ref<TabBarButton> _tabButton;
};

}  // namespace TabBarTool

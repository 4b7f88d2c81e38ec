#pragma once

#include "battle/tab/battle_selector.h"
#include "engine/scene/component.h"

/// Base of the battle tab's two views, the live-events list and the trophy road. Set `kind` when building the view:
/// it registers with the battle tab under that kind as it wakes, so a subclass that wakes with work of its own calls
/// the base `Awake` first. The tab calls `Show` when it opens on this view and `Hide` when it closes.
class BattleSelectableUI : public Component {
public:
    BattleSelector::BattleUiType kind = BattleSelector::BattleUiType::Events;

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    void Awake() override { BattleSelector::AddView(kind, *this); }
};

/*
 * Looks up the button on the same object once, on waking.
 */
#include "ui/tab_bar/unlock_condition.h"

#include "engine/scene/object.h"
#include "ui/tab_bar/tab_bar_button.h"

namespace TabBarTool {

void UnlockCondition::Awake() { _tabButton = GetObject().Get<TabBarButton>(); }

}  // namespace TabBarTool

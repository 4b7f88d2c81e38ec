#pragma once

class Object;

namespace TabBarTool {

class TabBar;

/// Builds the home screen's tab bar under `parent` from the kit: its own canvas layer above the screens, the five
/// tab buttons in tab order with their locks (Collections after the tutorial; Battle after the tutorial and a
/// league or live event; Ascension when unlocked), the battle tab's badge, and the warning banner above the bar.
TabBar& BuildTabBar(Object& parent);

}  // namespace TabBarTool

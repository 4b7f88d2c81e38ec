#pragma once

class Scene;

namespace GameEvents::UI {

class GameEventsUI;

/// The events screen of the battle tab, dressed from the kit: a scrolling list under the top bar with its group
/// separators, the cell templates, and the full-screen input locker of the reveals. Hidden until the tab shows it.
GameEventsUI& BuildGameEventsUI(Scene& scene);

}  // namespace GameEvents::UI

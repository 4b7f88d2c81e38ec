#pragma once

class Scene;

namespace GameEvents {

namespace UI {
class GameEventsUI;
}

/// The live events' manager, which wakes after the trophy-road manager, its sounds, and the events screen of the
/// battle tab.
UI::GameEventsUI& BuildLiveEvents(Scene& scene);

}  // namespace GameEvents

#include "liveops/live_events/live_events_view.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "liveops/live_events/game_events_manager.h"
#include "liveops/live_events/ui/game_events_ui_view.h"

namespace GameEvents {

UI::GameEventsUI& BuildLiveEvents(Scene& scene) {
    scene.CreateObject("Live Events").Add<GameEventsManager>();
    return UI::BuildGameEventsUI(scene);
}

}  // namespace GameEvents

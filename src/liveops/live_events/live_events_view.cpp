#include "liveops/live_events/live_events_view.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "liveops/live_events/game_events_manager.h"

namespace GameEvents {

void BuildLiveEvents(Scene& scene) { scene.CreateObject("Live Events").Add<GameEventsManager>(); }

}  // namespace GameEvents

#pragma once

class Scene;

namespace GameEvents {

/// The live events' manager, which wakes after the trophy-road manager.
void BuildLiveEvents(Scene& scene);

}  // namespace GameEvents

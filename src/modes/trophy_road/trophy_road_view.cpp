#include "modes/trophy_road/trophy_road_view.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "modes/trophy_road/ui/trophy_road_ui_view.h"

namespace TrophyRoad {

void BuildTrophyRoad(Scene& scene) {
    scene.CreateObject("Trophy Road").Add<TrophyRoadManager>();
    UI::BuildTrophyRoadUI(scene);
}

}  // namespace TrophyRoad

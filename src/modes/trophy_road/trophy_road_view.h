#pragma once

class Scene;

namespace TrophyRoad {

/// The trophy road's manager, which wakes after the game states and before the live events, and its screen.
void BuildTrophyRoad(Scene& scene);

}  // namespace TrophyRoad

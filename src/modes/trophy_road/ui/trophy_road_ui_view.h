#pragma once

class Scene;

namespace TrophyRoad::UI {

class TrophyRoadUI;

/// Builds the trophy road's screen from the kit: the heading, the scrolling road with its leagues, tiers and trophy
/// bar, the play button and the message banner. It shows over the battle tab's backdrop.
TrophyRoadUI& BuildTrophyRoadUI(Scene& scene);

}  // namespace TrophyRoad::UI

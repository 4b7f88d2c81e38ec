#pragma once

class Scene;

/// Builds the battle tab's screen: its backdrop under the canvases of its views, which register themselves.
void BuildBattleTab(Scene& scene);

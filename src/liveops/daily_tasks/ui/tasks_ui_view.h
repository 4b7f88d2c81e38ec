#pragma once

class Scene;

namespace GameTasks {

/// Builds the daily tasks into the main scene: the tasks manager with the authored plans, the tasks button on the
/// Home tab, the tasks panel with its rows, and the progress banner. Call it while the scene is built, after the home
/// shop and the tab bar.
void BuildDailyTasks(Scene& scene);

}  // namespace GameTasks

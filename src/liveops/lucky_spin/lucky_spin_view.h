#pragma once

class Scene;

namespace LuckySpin {

/// Builds the lucky-spin wheel into the main scene: the open button on the Home tab, the panel over the tab bar with
/// the six-pocket wheel, its pointer, lights, ticket count and spin buttons, the win sparkles, the wheel's sounds
/// and its tutorial. Call it while the scene is built, after the home shop and the tab bar.
void BuildLuckySpin(Scene& scene);

}  // namespace LuckySpin

#pragma once

class Scene;

/// Builds the live operations around the core loop into the main scene: the shop tab with its special offers, the
/// daily tasks, the lucky-spin wheel, the local notifications and the push registration. Call it while the scene
/// is built, after the home shop and the tab bar.
void BuildLiveOps(Scene& scene);

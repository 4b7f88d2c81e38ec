#pragma once

class Scene;

/// The main scene: the state and camera managers, a light, and every game state of the core loop in its own area
/// of the one 3D world (the home shop at the origin), with the screens and overlays they share. The state manager's
/// start enters the state that the saved game-loop phase names. Each feature adds itself with one builder call.
void BuildMainScene(Scene& scene);

/// Points the state manager's start at the shop, and the shop at the start's Money test.
void LinkHomeShop();

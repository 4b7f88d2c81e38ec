#pragma once

class Object;
class Scene;

/// Builds the mini-game loop into the main scene: its managers (progression, challenges, unlocks, pointer input),
/// the shared HUD and end screen on `canvas`, and every level game with its table. Wires the shop's play button to
/// the challenge offer. Call it once, after the home shop, while the main scene is built.
void BuildMiniGames(Scene& scene, Object& canvas);

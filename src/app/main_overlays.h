#pragma once

class Scene;

/// The main scene's layers above its screens, which every state shares: the popup window with the game's
/// templates and its video offers, the logo transition, the touch blocker, the level-up, pack-information and
/// missing-card popups, the progression map, the feature sound players with their authored sounds and the haptic
/// player. Each sits on the canvas layer its kind belongs to; all stay out of sight until asked for. Call it while the
/// main scene is built, after the catalogue has loaded.
void BuildMainOverlays(Scene& scene);

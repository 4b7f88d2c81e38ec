#pragma once

class Scene;
class UnpackState;

/// Builds the pack opening into the main scene, around (300, 0, 0): the violet reveal stage with its turning rays,
/// the pack model whose wrapper tears along the finger (its animator's "Open" clip, scrubbed by "OpenTime", then
/// "Unpack", which drops the cards), the spawner and the card rest in front of the camera, the two reveal games with
/// their effects per rarity, the state with its camera pose "Unpack" and the camera move from the shop that passes
/// the chosen box, and the screen canvas with the rarity tease and the drag and swipe hints. The scene must hold a
/// `CameraManager`, a `GameStateManager` and the home shop, all built first; call it while the scene is built.
UnpackState& BuildPackOpening(Scene& scene);

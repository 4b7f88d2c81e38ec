#pragma once

#include <memory>

class Scene;
struct AnimatorController;

/// Builds the promo-box area into the main scene around (1200, 0, 0): the lit table with the box model (its bottom,
/// lid, plastic wrap, item slots and animator), the promo-box state with its camera pose "PromoBox", the show marks,
/// and its hint overlay; then the collection shelf around (1500, 0, 0) and the Collections tab's screen. The scene
/// must hold a `CameraManager` and a `GameStateManager`, woken first; call it while the scene is built.
void BuildPromoBoxArea(Scene& scene);

/// The box's clips: "Cut Plastic" and "Remove Plastic" scrubbed by "OpenTime", and "Open Box".
std::shared_ptr<const AnimatorController> PromoBoxAnimation();

#pragma once

class Scene;
class ShopState;

/// Builds the home shop into a scene: the lit wooden cabinet with its swinging glass doors, the flickering neon
/// sign and its awning, a shelf of pack boxes and a shelf of promo boxes (one of each per pack pool of a set), the
/// shop state with its camera pose "Shop", and the Home tab's overlay with the buy and play buttons. The scene must
/// hold a `CameraManager`, a `GameStateManager` and a tab bar (which opens the overlay), all woken first; call it
/// while the scene is built.
ShopState& BuildHomeShop(Scene& scene);

#pragma once

class Scene;

namespace IAPSystem {

/// Builds the shop into the main scene: the shop manager and the special-offers manager, the Shop tab's screen with
/// its four sections, one shop button per bundle of the catalogue, the pool groups, the feedback popup, one popup
/// per special offer, and the Shop tab's lock and badge. Call it while the scene is built, after the tab bar.
void BuildShop(Scene& scene);

}  // namespace IAPSystem

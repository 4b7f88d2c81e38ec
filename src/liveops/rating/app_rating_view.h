#pragma once

class Scene;

/// Builds the rate-the-game popup (a kit panel with a rate and a later button) into the scene, hidden.
void BuildAppRatingPopup(Scene& scene);

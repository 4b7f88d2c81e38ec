#pragma once

class CardInfosUI;
class Scene;

/// Builds the card-details overlay on a canvas of its own, over the screens and under the popups, hidden until a
/// card is shown.
CardInfosUI& BuildCardDetails(Scene& scene);

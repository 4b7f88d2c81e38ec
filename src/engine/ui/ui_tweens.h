#pragma once

#include <glm/glm.hpp>

#include "engine/tweens/tween.h"

class CanvasGroup;
class Graphic;
class Image;

/// Tweens of the UI's looks. Like the transform tweens, each is keyed by its component's object, so
/// `Tweens::Kill(object)` stops them, and dies with the component.
namespace Tweens {

/// A canvas group's alpha.
Tween Fade(CanvasGroup& group, float to, float duration);
/// A graphic's alpha; its colour stays.
Tween Fade(Graphic& graphic, float to, float duration);
/// A graphic's whole colour, alpha included.
Tween Color(Graphic& graphic, glm::vec4 to, float duration);
/// A filled image's fill amount.
Tween FillAmount(Image& image, float to, float duration);

}  // namespace Tweens

#pragma once

#include <glm/glm.hpp>
#include <string>

#include "ui/kit/anchor.h"

class Object;
class Slider;

namespace Kit {

/// A slider of the settings: a dark track, a cyan fill up to the value and a cream knob riding on it, `size`
/// being the track's. The knob and the track both take the finger.
Slider& SliderBar(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

}  // namespace Kit

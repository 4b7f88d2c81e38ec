#pragma once

#include <glm/glm.hpp>
#include <string>

#include "ui/kit/anchor.h"

class Object;

namespace UI::ProgressionMap {

class ProgressionMapCardCheckpoint;

/// Builds one hit's slot of `size` at `anchor` and `offset` of `parent`: a card-shaped slot with its shadow, a "?"
/// while the hit is missing, a star once found, and a golden glow while it is the next one. The map and the
/// home screen's pool bar both use it.
ProgressionMapCardCheckpoint& MakeHitCheckpoint(Object& parent, std::string name, glm::vec2 size, Anchor anchor,
                                                glm::vec2 offset);

}  // namespace UI::ProgressionMap

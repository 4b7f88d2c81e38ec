#pragma once

#include <glm/glm.hpp>

#include "ui/kit/anchor.h"

class Object;
namespace ProgressionShop {
class PackPoolProgressBarUI;
}

/// Builds the pack-pool bar of `hitSlots` checkpoints: the current pool's badge on the left, the bar with the hit
/// slots over it, the next pool's badge on the right; the whole bar is a button that opens the progression map.
ProgressionShop::PackPoolProgressBarUI& MakePackPoolProgressBarUI(Object& parent, Anchor anchor, glm::vec2 offset,
                                                                  int hitSlots);

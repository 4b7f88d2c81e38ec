#pragma once

#include <vector>

#include "recipe.h"

/// Plays a recipe into samples: every layer mixed at its start, the echo, then scaled to the recipe's peak. A music
/// loop comes out exactly its length, with its tail laid over its beginning so that it repeats without a seam; a
/// one-shot lasts until its last layer has faded and ends on silence.
namespace Bake {

std::vector<float> Synthesise(const Recipe& recipe);

/// Seconds from a layer's start until it has faded out.
float LayerSeconds(const Layer& layer, float tempo);

}  // namespace Bake

#pragma once

class Scene;

namespace Ascension {

/// Builds the ascension mode into the main scene: its manager, its sounds and the ascension tab's screen.
void BuildAscension(Scene& scene);

}  // namespace Ascension

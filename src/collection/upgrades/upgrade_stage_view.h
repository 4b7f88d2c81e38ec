#pragma once

#include <glm/glm.hpp>

class Scene;

namespace UpgradeSystem {

/// Builds the upgrade presentation into a scene: the manager with its stage card and power particles, the veil that
/// darkens the scene behind the card (standing at `veilAt`, between the scene and the card brought forward), and the
/// screen canvas with the evolution bar and the message. One per scene; call it while the scene is built.
void BuildUpgradeStage(Scene& scene, glm::vec3 veilAt);

}  // namespace UpgradeSystem

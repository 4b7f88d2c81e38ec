#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MeshRenderer;

/// Dresses the shelf's wall in the current set's wall finish (its `WallMaterial` names the shader, tinted by the set),
/// when it wakes and whenever a new set is unlocked.
class WallGraphic : public Component {
public:
    /// The wall's colour for each set, by set index (repeating).
    std::vector<glm::vec4> setTints;

    void SetupGraphics();

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<MeshRenderer> _meshRenderer;
};

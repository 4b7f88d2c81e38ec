#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class GadgetData;
class Material;
class MeshRenderer;

/// A gadget's model: the shelf shows it in its own materials once the player owns it, and in `lockedMaterials`
/// (one for every part, or the last one for the rest) until then. It records its own materials when it wakes.
class Gadget : public Component {
public:
    GadgetData* data = nullptr;
    std::vector<std::shared_ptr<const Material>> lockedMaterials;

    GadgetData* Data() const { return data; }
    bool Unlocked() const { return _unlocked; }
    /// Activates the model and dresses it owned or locked.
    void SetUnlocked(bool unlocked);

private:
    void Awake() override;

    std::vector<Ref<MeshRenderer>> _parts;
    std::vector<std::shared_ptr<const Material>> _unlockedMaterials;
    bool _unlocked = true;
};

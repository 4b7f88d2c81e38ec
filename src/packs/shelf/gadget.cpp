/*
 * Switches a model between its own and its locked materials, using two lists matched by index that
 * are filled once on waking, so parts added later are left out.
 */
#include "packs/shelf/gadget.h"

#include "engine/render/scene_components.h"
#include "engine/scene/object.h"

void Gadget::Awake() {
    for (MeshRenderer* part : GetObject().GetAllInChildren<MeshRenderer>(true)) {
        _parts.emplace_back(part);
        _unlockedMaterials.push_back(part->material);
    }
}

void Gadget::SetUnlocked(bool unlocked) {
    _unlocked = unlocked;
    GetObject().SetActive(true);
    for (size_t i = 0; i < _parts.size(); ++i) {
        MeshRenderer* part = _parts[i].Get();
        if (!part) continue;
        // With three parts and one locked material, min(2, 0) gives the last part entry 0.
        if (unlocked || lockedMaterials.empty())
            part->material = _unlockedMaterials[i];
        else
            part->material = lockedMaterials[std::min(i, lockedMaterials.size() - 1)];
    }
}

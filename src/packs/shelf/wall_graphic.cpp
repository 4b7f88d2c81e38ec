/*
 * Builds a new material from the current set's index and swaps it onto the renderer of the same
 * object; waking and the unlock event both run this one path.
 */
#include "packs/shelf/wall_graphic.h"

#include <algorithm>

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "engine/render/material.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"

void WallGraphic::Awake() {
    _meshRenderer = GetObject().Get<MeshRenderer>();
    CollectionSave::OnSetUnlocked.Add(this, &WallGraphic::SetupGraphics);
    SetupGraphics();
}

// The event is static, so it would go on calling a destroyed wall if the handler stayed.
void WallGraphic::OnDestroy() { CollectionSave::OnSetUnlocked.RemoveAll(this); }

void WallGraphic::SetupGraphics() {
    if (!_meshRenderer || GlobalData::NumberOfSets() == 0) return;
    // With 4 sets, index 4 becomes 3; the check for zero sets above keeps the upper bound from
    // falling below 0.
    const int set = std::clamp(CollectionRules::Current().CurrentSetIndex(), 0, GlobalData::NumberOfSets() - 1);
    const CardSetGraphics& graphics = GlobalData::GetGameGraphic(set);
    ShaderLibrary& shaders = ShaderLibrary::Current();
    const std::string shader = graphics.WallMaterial.empty() ? "standard" : graphics.WallMaterial;
    auto material = std::make_shared<Material>(shaders.Get(shader));
    material->SetColor("_BaseColor",
                       setTints.empty() ? glm::vec4(1) : setTints[static_cast<size_t>(set) % setTints.size()]);
    material->SetFloat("_Smoothness", 0.1f);
    _meshRenderer->material = material;
}

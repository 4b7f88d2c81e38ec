#include "packs/binder/binder_graphic.h"

#include <map>
#include <memory>
#include <string>

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "engine/render/material.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/ui/sprite.h"

void BinderGraphic::SetBinderGraphic(int setIndex) {
    if (!coverRend) return;
    const CardSetGraphics& graphics = GlobalData::GetGameGraphic(setIndex);
    // A set's cover is its set picture on its cover shader, made the first time this cover shows that set.
    auto& cover = _covers[setIndex];
    if (!cover) {
        // The picture's round corners let the leather show through.
        auto material = std::make_shared<Material>(
            ShaderLibrary::Current().Get(graphics.BinderCoverMaterial.empty() ? "standard"
                                                                              : graphics.BinderCoverMaterial),
            RenderState::Transparent(BlendMode::Alpha));
        if (const Sprite* picture = Sprite::Load(graphics.SetImage.path))
            material->SetTexture("_BaseMap", picture->SharedTexture());
        material->SetFloat("_Smoothness", 0.35f);
        cover = std::move(material);
    }
    coverRend->material = cover;
}

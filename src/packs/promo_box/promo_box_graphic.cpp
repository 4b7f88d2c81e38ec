/*
 * Puts the current box's pictures on the lid and bottom renderers, once more after each locale
 * change, and keeps the pose taken on waking for a later reset.
 */
#include "packs/promo_box/promo_box_graphic.h"

#include "collection/catalogue/card_pack_data.h"
#include "engine/localisation/localisation.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace {

// A missing renderer or an unset picture leaves what is on screen as it was. One texture fills
// both slots, so the glow follows the printed picture.
void Wear(MeshRenderer* renderer, const AssetReference& picture) {
    if (!renderer || !picture.IsSet()) return;
    const auto art = Sprite::Load(picture.ToString())->SharedTexture();
    renderer->properties.SetTexture("_BaseMap", art);
    renderer->properties.SetTexture("_EmissionMap", art);
}

}  // namespace

void PromoBoxGraphic::Awake() {
    Transform& transform = GetObject().transform;
    _position = transform.LocalPosition();
    // The rotation is read in world space, position and scale in local space; `ResetTransform`
    // writes each back the same way, so the two must change together.
    _rotation = transform.Rotation();
    _scale = transform.LocalScale();
    Localisation::OnSelectedLocaleChanged.Add(this, &PromoBoxGraphic::OnLocaleChanged);
}

void PromoBoxGraphic::OnDestroy() { Localisation::OnSelectedLocaleChanged.RemoveAll(this); }

void PromoBoxGraphic::SetGraphic() {
    if (!boxData) return;
    Wear(boxTopRenderer.Get(), boxData->boxTopTexture);
    Wear(boxBottomRenderer.Get(), boxData->boxBottomTexture);
}

void PromoBoxGraphic::ResetTransform() {
    Transform& transform = GetObject().transform;
    transform.SetLocalPosition(_position);
    transform.SetRotation(_rotation);
    transform.SetLocalScale(_scale);
}

/*
 * Shows card packs on a shop shelf: each model wears its pack's art, and the box around them shows
 * frame colour, title and price. Data flows downwards, from SetData on the box through SetGraphic
 * to SetupGraphic on each model. Both classes record their placed position on waking, and their
 * resets return to it, so a model must be in place before it wakes.
 */
#include "collection/views/card_pack_box.h"

#include <algorithm>

#include "collection/catalogue/card_pack_data.h"
#include "core/l10n/localized_label.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

/// The art of an authored picture path, or none when the path is empty.
std::shared_ptr<const Texture> Art(const AssetReference& picture) {
    if (!picture.IsSet()) return nullptr;
    return Sprite::Load(picture.ToString())->SharedTexture();
}

}  // namespace

void CardPackGraphic::Awake() {
    _startPosition = GetObject().transform.LocalPosition();
    _startRotation = GetObject().transform.LocalRotation();
}

void CardPackGraphic::SetupGraphic(CardPackData* pack) {
    packData = pack;
    SetGraphic();
}

void CardPackGraphic::SetGraphic() {
    if (!packData || !artRenderer) return;
    if (auto art = Art(packData->Graphics.PackTexture)) artRenderer->properties.SetTexture("_BaseMap", art);
}

void CardPackGraphic::ResetPosition() {
    // Killed first, since a tween still running would move the pack away again after the restore.
    Tweens::Kill(GetObject());
    GetObject().transform.SetLocalPosition(_startPosition);
    GetObject().transform.SetLocalRotation(_startRotation);
}

void CardPackBox::Awake() {
    _startPosition = GetObject().transform.LocalPosition();
    SetGraphic();
}

void CardPackBox::SetData(CardPackData* pack) {
    packData = pack;
    SetGraphic();
}

void CardPackBox::SetGraphic() {
    if (packData) {
        for (const auto& panel : boxRenderers)
            if (panel) panel->properties.SetColor("_BaseColor", packData->Graphics.ItemFrameColor);
        if (titleText) titleText->SetText(packData->displayName);
        if (priceText) priceText->SetText(std::to_string(packData->price));
    }
    // Runs without a pack too; each model then stores null and keeps the art it already has.
    for (const auto& graphic : packsGraphics)
        if (graphic) graphic->SetupGraphic(packData);
}

void CardPackBox::SetAmount(int amount) {
    const int capacity = PacksAmount();
    amount = std::clamp(amount, 0, capacity);
    // With 5 models and an amount of 2, indices 3 and 4 stay shown and 3 becomes current. An
    // amount of 0 hides all five, and the index 5 is clamped to 4. An empty box has no index to
    // pick, so the current pack is left alone.
    for (int i = 0; i < capacity; ++i) packsGraphics[i]->GetObject().SetActive(i >= capacity - amount);
    if (capacity > 0) _currentPack = packsGraphics[std::clamp(capacity - amount, 0, capacity - 1)].Get();
}

void CardPackBox::Reset() {
    GetObject().transform.SetLocalPosition(_startPosition);
    for (const auto& graphic : packsGraphics) {
        graphic->ResetPosition();
        graphic->GetObject().SetActive(true);
    }
}

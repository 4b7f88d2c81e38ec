/*
 * Passes a pack's data down to the pictures and labels that show it. A box hands its pack to its
 * own graphic and to each wrapper in it, and these redraw themselves through their texture
 * setters. Wrappers and boxes record their place in Awake, which has to run before anything moves
 * them, because the resets return to that place.
 */
#include "collection/views/pack_views.h"

#include <algorithm>

#include "collection/catalogue/card_pack_data.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_prop_setters.h"
#include "core/l10n/localized_label.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

void CardPackGraphic::Awake() {
    startPosition = GetTransform().LocalPosition();
    startRotation = GetTransform().LocalRotation();
    // Paired with the RemoveAll in OnDestroy; without that the event would go on calling a
    // component that no longer exists.
    Localisation::OnSelectedLocaleChanged.Add(this, &CardPackGraphic::OnLocaleChanged);
}

void CardPackGraphic::OnDestroy() { Localisation::OnSelectedLocaleChanged.RemoveAll(this); }

void CardPackGraphic::SetupGraphic(CardPackData* pack) {
    packData = pack;
    SetGraphic();
}

void CardPackGraphic::SetGraphic() {
    // Also covers a language change that arrives before the wrapper has been given a pack.
    if (!packData || !texturePropSetter) return;
    if (auto texture = CardMaterials::TextureOf(packData->Graphics.PackTexture))
        texturePropSetter->MainTex.SetValue(std::move(texture));
    texturePropSetter->Apply();
}

void CardPackGraphic::ResetPosition() {
    // Comes first, as a tween still running would carry the pack off again after it was put back.
    Tweens::Kill(GetObject());
    GetTransform().SetLocalPosition(startPosition);
    GetTransform().SetLocalRotation(startRotation);
}

void CardPackBoxGraphic::SetupGraphic(CardPackData* pack) {
    packData = pack;
    SetGraphic();
}

void CardPackBoxGraphic::SetGraphic() {
    if (!packData) return;
    if (texturePropSetter) {
        if (auto texture = CardMaterials::TextureOf(packData->Graphics.BoxTexture))
            texturePropSetter->MainTex.SetValue(std::move(texture));
        texturePropSetter->Apply();
    }
    if (titleText) titleText->SetText(packData->displayName);
    if (priceText) priceText->SetText(std::to_string(packData->price));
}

void CardPackBoxGraphic::SetLabelEnabled(bool enabled) {
    if (labelCanvasGroup) labelCanvasGroup->alpha = enabled ? 1.f : 0.5f;
}

void CardPackBox::Awake() {
    startPosition = GetTransform().LocalPosition();
    // Shows a pack assigned before the box woke. With none assigned, null is passed down and the
    // graphics draw nothing.
    SetGraphic();
}

void CardPackBox::SetData(CardPackData* pack) {
    packData = pack;
    SetGraphic();
}

void CardPackBox::SetGraphic() {
    if (packBoxGraphic) packBoxGraphic->SetupGraphic(packData);
    for (const Ref<CardPackGraphic>& pack : packsGraphics)
        if (pack) pack->SetupGraphic(packData);
}

// Packs leave from the front of the list. With 5 packs and an amount of 2, indices 3 and 4 show
// and 3 is current. With 0, all are hidden and 5 - 0 is clamped to index 4. An amount of 9 acts as
// 5.
void CardPackBox::SetAmount(int amount) {
    const int count = PacksAmount();
    amount = std::clamp(amount, 0, count);
    for (int i = 0; i < count; ++i)
        if (packsGraphics[static_cast<size_t>(i)])
            packsGraphics[static_cast<size_t>(i)]->GetObject().SetActive(i >= count - amount);
    // The guard keeps an empty box from indexing into nothing; its current pack then stays as it
    // was.
    if (count > 0) currentPack = packsGraphics[static_cast<size_t>(std::clamp(count - amount, 0, count - 1))];
}

// Leaves the current pack alone; SetAmount is what chooses it.
void CardPackBox::Reset() {
    GetTransform().SetLocalPosition(startPosition);
    for (const Ref<CardPackGraphic>& pack : packsGraphics)
        if (pack) {
            pack->ResetPosition();
            pack->GetObject().SetActive(true);
        }
}

/*
 * Paints the map's checkpoints from the state the caller passes in. That state is not stored, so
 * `Refresh` has to be called again whenever it changes. References that are not set are skipped,
 * which lets a checkpoint be built with only some of its parts.
 */
#include "ui/progression_map/checkpoints.h"

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "core/l10n/localized_label.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace UI::ProgressionMap {

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CheckPointUI::Initialize(const PackPool& pool) {
    // The scale is set, not multiplied, so initializing again does not enlarge the border further.
    if (borderImage) borderImage->GetTransform().SetLocalScale(glm::vec3(1.3f));
    if (labelText && pool.progressionPack) labelText->SetText(pool.progressionPack->displayName);
    if (backgroundImage && pool.progressionMapCheckpointCard)
        SpriteLoader::AssignPreloadedSprite(backgroundImage.Get(),
                                            pool.progressionMapCheckpointCard->cardSpriteReference);
}

void CheckPointUI::Refresh(bool active) {
    Show(shadow, !active);
    Show(lockedUI, !active);
    Show(glow, active);
    if (borderImage) borderImage->color = active ? currentColor : defaultColor;
}

void ProgressionMapCardCheckpoint::Refresh(bool active, bool current) {
    GetTransform().SetLocalScale(glm::vec3(current ? 1.f : 0.9f));
    Show(defaultUI, !active);
    Show(activeUI, active);
    Show(shadow, !current);
    Show(glow, current);
    // Being current outranks being found. A hit that is current but not yet active keeps its
    // default face, yet takes `currentColor`, the glow and full scale instead of 0.9.
    if (borderImage) borderImage->color = current ? currentColor : active ? activeColor : defaultColor;
}

}  // namespace UI::ProgressionMap

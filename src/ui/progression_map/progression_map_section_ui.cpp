/*
 * Passes a pool's progress on to its main checkpoint and its card checkpoints, and swaps the
 * background when the pool changes.
 */
#include "ui/progression_map/progression_map_section_ui.h"

#include "collection/catalogue/pack_pool.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/ui/graphic.h"
#include "ui/progression_map/checkpoints.h"

namespace UI::ProgressionMap {

void ProgressionMapSectionUI::Awake() {
    if (checkpoint && packPool) checkpoint->Initialize(*packPool);
}

void ProgressionMapSectionUI::Refresh(int checkPointIndex, bool active) {
    if (checkpoint) checkpoint->Refresh(checkPointIndex >= 0);
    for (size_t i = 0; i < cardCheckpoints.size(); ++i)
        if (cardCheckpoints[i]) {
            const int index = static_cast<int>(i);
            // With checkPointIndex 2 in the active pool, cards 0 and 1 count as found and card 1
            // is also current. With 0 or -1 no card is either.
            cardCheckpoints[i]->Refresh(index < checkPointIndex, active && checkPointIndex == index + 1);
        }
}

void ProgressionMapSectionUI::OnPackPoolChanged() {
    if (!backgroundImage) return;
    backgroundImage->sprite = packPool ? SpriteLoader::GetCachedSprite(packPool->progressionMapBackground) : nullptr;
}

}  // namespace UI::ProgressionMap

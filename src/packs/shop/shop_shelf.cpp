/*
 * Lays pack boxes out in a row and spreads one pack count over them. `SetShelf` stores the data,
 * redraws through `SetGraphics`, then compares the shelf's index with the save's current pool
 * index to decide how many packs `Fill` hands out.
 */
#include "packs/shop/shop_shelf.h"

#include <algorithm>

#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "collection/views/pack_views.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

/// The pool at `index` of the current set, or null.
const PackPool* PoolAt(int index) {
    const CardSet& set = GlobalData::GetSet(CollectionRules::Current().CurrentSetIndex());
    return index >= 0 && index < static_cast<int>(set.packPools.size()) ? set.packPools[index] : nullptr;
}

}  // namespace

void ShopShelf::Awake() {
    if (comingSoonUI) comingSoonUI->SetActive(false);
    if (lockedUI) lockedUI->SetActive(false);
    SetGraphics();
}

int ShopShelf::PacksAmount() const {
    // Assumes that the boxes share the first one's capacity.
    return boxes.empty() || !boxes[0] ? 0 : boxes[0]->PacksAmount() * static_cast<int>(boxes.size());
}

void ShopShelf::SetGraphics() {
    if (boxes.empty()) return;
    const float count = static_cast<float>(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Centres the row on the shelf's origin: three boxes 16 apart get -16, 0 and 16. The -1 on
        // x then mirrors them, so the first box stands at x = 16.
        const float along = (static_cast<float>(i) + 0.5f) * boxSpacing - boxSpacing * count * 0.5f;
        boxes[i]->GetObject().transform.SetLocalPosition(glm::vec3(-1, 0, 0) * along);
        if (packData) boxes[i]->SetData(packData);
    }
    if (rarity) {
        if (badgeImage && rarity->badgeImage.IsSet()) badgeImage->sprite = Sprite::Load(rarity->badgeImage.ToString());
        if (badgeText) badgeText->SetText(rarity->Name());
    }
    if (const PackPool* pool = PoolAt(ShelfIndex); pool && powerText)
        powerText->SetText(std::to_string(CollectionRules::Current().CalculateHitsAmount(*pool)) + "/" +
                           std::to_string(pool->requiredHitsToUnlock));
}

void ShopShelf::SetShelf(CardPackData* data, int shelfIndex) {
    ShelfIndex = shelfIndex;
    packData = data;
    SetGraphics();
    const CollectionRules rules = CollectionRules::Current();
    // Set before the pool check, so a shelf beyond the set's last pool still updates its lock.
    if (lockedUI) lockedUI->SetActive(rules.CurrentPackPoolIndex() < shelfIndex);
    if (!PoolAt(shelfIndex)) return;
    // Earlier pools are sold out and later ones full. The current pool loses one pack per counted
    // hit but keeps at least one: of 30 packs, a counter of 12 leaves 18 and a counter of 30
    // leaves 1.
    if (shelfIndex < rules.CurrentPackPoolIndex())
        Fill(0);
    else if (shelfIndex > rules.CurrentPackPoolIndex())
        Fill(PacksAmount());
    else
        Fill(std::max(1, PacksAmount() - rules.HitTimelineCounter()));
}

void ShopShelf::Fill(int packs) {
    // Runs from the last box to the first. With three boxes of 10 and 18 packs, the last gets 10,
    // the middle 8 and the first 0.
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        const int capacity = (*box)->PacksAmount();
        if (capacity < packs) {
            (*box)->SetAmount(capacity);
            packs -= capacity;
            continue;
        }
        (*box)->SetAmount(packs);
        // Boxes after the one that took the remainder also get here, with 0 packs; the check stops
        // them from replacing it.
        if (!_currentBox) _currentBox = *box;
        packs = 0;
    }
}

void ShopShelf::Reset() {
    Transform& transform = GetObject().transform;
    const glm::vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, 0});
    for (const auto& box : boxes) box->Reset();
}

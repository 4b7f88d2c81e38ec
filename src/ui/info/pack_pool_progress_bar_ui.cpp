/*
 * Keeps a bar of the hits found in the current pack pool in step with the home shop and the
 * selected tab. Awake subscribes to the shop's start and exit and to tab selection; those
 * callbacks go through SetActive, which refreshes through UpdateUI before it shows the bar.
 * UpdateUI reads the collection afresh on each call and stores no count, so a hit found while the
 * bar is up shows on the next call.
 */
#include "ui/info/pack_pool_progress_bar_ui.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/l10n/localized_label.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "packs/shop/shop_state.h"
#include "ui/kit/bars.h"
#include "ui/progression_map/checkpoints.h"
#include "ui/progression_map/progression_map_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace ProgressionShop {

namespace {

/// A pool's badge: its checkpoint card and its pack's name; a pool without a checkpoint card leaves both alone.
void ShowBadge(const PackPool& pool, Image* image, LocalizedLabel* text) {
    if (!pool.progressionMapCheckpointCard) return;
    if (image) SpriteLoader::AssignPreloadedSprite(image, pool.progressionMapCheckpointCard->cardSpriteReference);
    if (text && pool.progressionPack) text->SetText(pool.progressionPack->displayName);
}

}  // namespace

void PackPoolProgressBarUI::Awake() {
    _canvasGroup = GetObject().Get<CanvasGroup>();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    GetObject().SetActive(false);
    // The bar belongs to the home shop: it goes with it, and among its tabs only Home shows it.
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnInit.Add(this, [this] {
            // Coming back to another tab, the shop would flash the bar until that tab opens.
            SetActive(!TabBarTool::TabBar::Exists() ||
                      TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::Home);
        });
        shop->OnExit.Add(this, [this] { SetActive(false); });
    }
    TabBarTool::TabBar::OnTabSelected.Add(this,
                                          [this](TabBarTool::Tab tab) { SetActive(tab == TabBarTool::Tab::Home); });
}

void PackPoolProgressBarUI::SetActive(bool active) {
    // Refreshing first has the new counts in place by the time the bar is seen; hiding skips the
    // work.
    if (active) UpdateUI();
    if (_canvasGroup) _canvasGroup->alpha = active ? 1.f : 0.f;
    GetObject().SetActive(active);
}

void PackPoolProgressBarUI::UpdateUI() {
    const CollectionRules collection = CollectionRules::Current();
    const PackPool* current = collection.CurrentPackPool();
    // With no current pool the widgets keep what they last showed.
    if (!current) return;
    const PackPool* next = PackPoolUtil::GetNextPackPool(current);
    const int found = collection.CalculateHitsAmount(*current);
    // The divisor is at least 1, so a pool that needs no hits can't divide by zero. With 3 of 12
    // hits found the bar stands at 0.25, and hits beyond the requirement stop at 1.
    if (progressionBar)
        progressionBar->SetProgress(std::clamp(
            static_cast<float>(found) / static_cast<float>(std::max(current->requiredHitsToUnlock, 1)), 0.f, 1.f));

    ShowBadge(*current, startBadgeImage.Get(), startBadgeText.Get());
    if (endLockedUI) endLockedUI->SetActive(!next);
    if (!next) {
        if (endBadgeImage) endBadgeImage->sprite = nullptr;
        if (endBadgeText) endBadgeText->SetText(comingSoonString);
    } else {
        ShowBadge(*next, endBadgeImage.Get(), endBadgeText.Get());
    }
    // Slots count from zero: with 3 hits found, slots 0 to 2 pass true first, and slot 3 alone
    // passes true second. Once the hits reach the number of slots, no slot gets that second mark.
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i]) cards[i]->Refresh(static_cast<int>(i) < found, static_cast<int>(i) == found);
}

void PackPoolProgressBarUI::OnBarClicked() {
    if (auto* map = UI::ProgressionMap::ProgressionMapUI::Instance()) map->Show();
}

}  // namespace ProgressionShop

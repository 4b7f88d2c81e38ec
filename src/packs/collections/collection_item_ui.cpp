/*
 * Fills one entry of the collections list in one of three looks and wires what its tap does. Each
 * public setter starts with `Looks`, which sets the overlays and empties the button's handlers,
 * and then adds its own, so a reused entry never runs an earlier action. The setters for real sets
 * store the index before calling the icon and progress helpers, because both read it from the
 * field. `Initialize` has to run before any setter: without the button reference no tap is wired.
 */
#include "packs/collections/collection_item_ui.h"

#include <algorithm>

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "packs/binder/binder_state.h"
#include "packs/collections/all_collections_ui.h"
#include "packs/shelf/collection_shelf_state.h"
#include "ui/kit/bars.h"

void CollectionItemUI::Initialize() { _button = GetObject().Get<Button>(); }

void CollectionItemUI::Looks(bool locked, bool comingSoon) {
    if (defaultUI) defaultUI->SetActive(true);
    if (lockedUI) lockedUI->SetActive(locked);
    if (comingSoonUI) comingSoonUI->SetActive(comingSoon);
    if (progressBar) progressBar->SetActive(!locked && !comingSoon);
    if (_button) {
        // Locked and announced entries stay pressable too, since the tap is what brings up their
        // message.
        _button->SetInteractable(true);
        _button->OnClick.Clear();
    }
}

void CollectionItemUI::SetUnlocked(int setIndex) {
    Looks(false, false);
    _setIndex = setIndex;
    SetCollectionIcon();
    SetProgressBar(true);
    if (_button) _button->OnClick.Add(this, &CollectionItemUI::OpenCollection);
}

void CollectionItemUI::SetLocked(int setIndex) {
    Looks(true, false);
    _setIndex = setIndex;
    SetCollectionIcon();
    SetProgressBar(false);
    if (_button) _button->OnClick.Add(this, [] { AllCollectionsUI::ShowLockedMessage(); });
}

// `_setIndex` is left alone, so an entry that never held a real set keeps -1. An empty image keeps
// the sprite already there.
void CollectionItemUI::SetComingSoon(const LocalizedString& title, const std::string& image) {
    Looks(false, true);
    if (titleText) titleText->SetText(title);
    if (collectionIcon && !image.empty()) collectionIcon->sprite = Sprite::Load(image);
    if (_button) _button->OnClick.Add(this, [] { AllCollectionsUI::ShowComingSoonMessage(); });
}

void CollectionItemUI::SetCollectionIcon() {
    const CardSet& set = GlobalData::GetSet(_setIndex);
    if (titleText) titleText->SetText(set.displayName);
    const CardSetGraphics& graphics = GlobalData::GetGameGraphic(_setIndex);
    if (collectionIcon && graphics.SetImage.IsSet())
        collectionIcon->sprite = Sprite::Load(graphics.SetImage.ToString());
}

void CollectionItemUI::SetProgressBar(bool unlocked) {
    // A locked set counts as 0 owned without its collection being looked up.
    const int owned = unlocked ? static_cast<int>(CollectionRules::Current().GetCollection(_setIndex).size()) : 0;
    const int total = GlobalData::GetSet(_setIndex).CardsAmount();
    if (progressionText) progressionText->SetText(collectedCardsString, {L10n::Int(owned), L10n::Int(total)});
    // 45 of 60 cards fill the bar to 0.75. A set without cards gives 0 instead of a division by
    // zero.
    if (progressionBar)
        progressionBar->SetProgress(
            total > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(total), 0.f, 1.f) : 0.f);
}

void CollectionItemUI::OpenCollection() {
    // Binder and shelf get the set before the state changes, so what runs on entering the shelf
    // can already read it.
    if (BinderState* binder = BinderState::Instance()) binder->ShowBinderInCollectionShelf(_setIndex);
    if (CollectionShelfState* shelf = CollectionShelfState::Instance()) shelf->SetGraphicForSet(_setIndex);
    GameStateManager::SetState<CollectionShelfState>(true);
}

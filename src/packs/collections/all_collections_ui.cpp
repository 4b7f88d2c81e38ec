/*
 * Builds the list of collections, keeps it in step with the player's progress and shows short
 * messages over it. Awake creates the items once, and Setup gives them their state again at each
 * opening of the screen. When new cards wait, Open goes to the binder instead. The static message
 * calls reach the screen through `_instance` and share one text, one backdrop and one sequence.
 */
#include "packs/collections/all_collections_ui.h"

#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/localized_label.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "packs/binder/binder_state.h"
#include "packs/collections/collection_item_ui.h"

void AllCollectionsUI::Awake() {
    TabUI::Awake();
    _instance = this;
    Initialize();
    if (screen) screen->SetActive(false);
}

void AllCollectionsUI::Release() {
    if (_instance == this) _instance = nullptr;
}

void AllCollectionsUI::Initialize() {
    if (!itemPrefab || !container) return;
    // Sets come first and coming-soon entries after them; Setup relies on this order.
    const size_t count = static_cast<size_t>(GlobalData::NumberOfSets()) + comingSoon.size();
    for (size_t i = 0; i < count; ++i) {
        CollectionItemUI& item = itemPrefab(*container);
        item.Initialize();
        _collectionItems.emplace_back(&item);
    }
}

void AllCollectionsUI::Open() {
    if (CollectionRules::Current().HasNewCards()) {
        GameStateManager::SetStateWithTransition<BinderState>();
    } else {
        if (screen) screen->SetActive(true);
        Setup();
    }
    // Raised on both paths, so listeners hear it even when the binder is opened instead of the
    // screen.
    OnShow.Raise();
}

void AllCollectionsUI::Close() {
    if (screen) screen->SetActive(false);
    OnHide.Raise();
}

void AllCollectionsUI::Setup() {
    const int sets = GlobalData::NumberOfSets();
    const int unlocked = CollectionRules::Current().NumberOfUnlockedSets();
    for (size_t i = 0; i < _collectionItems.size(); ++i) {
        CollectionItemUI* item = _collectionItems[i].Get();
        if (!item) continue;
        const int index = static_cast<int>(i);
        if (index < sets) {
            // With 3 sets and 2 of them unlocked, items 0 and 1 are unlocked, item 2 is locked and
            // item 3 takes the first coming-soon entry.
            index < unlocked ? item->SetUnlocked(index) : item->SetLocked(index);
        } else if (const size_t soon = i - static_cast<size_t>(sets); soon < comingSoon.size()) {
            item->SetComingSoon(comingSoon[soon].title, comingSoon[soon].image);
        }
    }
}

void AllCollectionsUI::ShowLockedMessage() {
    if (_instance) _instance->ShowMessage(_instance->lockedCollectionMessage);
}

void AllCollectionsUI::ShowComingSoonMessage() {
    if (_instance) _instance->ShowMessage(_instance->comingSoonCollectionMessage);
}

void AllCollectionsUI::ShowMessage(const LocalizedString& text) {
    if (!messageText || !messageBackground) return;
    messageText->SetText(text);
    messageBackground->GetObject().SetActive(true);
    // A message may still be playing; its remaining fades would work against the new one.
    _messageTextSequence.Kill();
    Label* label = messageText->GetObject().Get<Label>();
    Image& backdrop = *messageBackground;
    Transform& textTransform = messageText->GetObject().transform;
    // A punch cut short can leave the text at an odd scale, which the next punch would start from.
    textTransform.SetLocalScale(glm::vec3(1));
    _messageTextSequence = Tweens::NewSequence();
    if (label) _messageTextSequence.Append(Tweens::Fade(*label, 1, 0.3f).From(0.f));
    // Joined tweens run alongside the text's fade-in, so text, punch and backdrop start together.
    // After the delay the text fades out first and the backdrop follows, which makes about 0.7 s
    // plus `messageHideDelay` in all when there is a label.
    _messageTextSequence.Join(Tweens::PunchScale(textTransform, glm::vec3(0.2f), 0.3f, 10, 1));
    _messageTextSequence.Join(Tweens::Fade(backdrop, 0.99f, 0.2f).From(0.f));
    _messageTextSequence.AppendInterval(messageHideDelay);
    if (label) _messageTextSequence.Append(Tweens::Fade(*label, 0, 0.2f));
    _messageTextSequence.Append(Tweens::Fade(backdrop, 0, 0.2f));
    Ref<Image> hide(&backdrop);
    _messageTextSequence.OnComplete([hide] {
        if (hide) hide->GetObject().SetActive(false);
    });
    _messageTextSequence.LinkTo(GetObject());
}

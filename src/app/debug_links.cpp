/*
 * Connects the debug switches to the collection and the saves by filling a shared table of
 * callbacks. The callbacks capture nothing and look up the current collection or the save manager
 * when they run, so they act on the state at that moment and not on that of linking.
 */
#include "app/debug_links.h"

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/debug/debug_settings.h"
#include "core/saves/save_load_manager.h"
#include "platform/log.h"

void LinkDebugSwitches() {
    DebugSwitchLinks& links = DebugSettings::links;
    links.collectionCardCount = [] {
        return static_cast<int>(CollectionRules::Current().GetCurrentCollection().size());
    };
    links.addRandomNewCard = [] { CollectionRules::Current().AddRandomNewCard(); };
    links.markCollectionDirty = [] { SaveLoadManager::Instance().collectionSave.SetDirty(); };
    links.setNoAds = [] { SaveLoadManager::Instance().playerSave.SetNoAds(true); };
    links.forceGame = [](std::string_view game) { SaveLoadManager::Instance().minigamesSave.ForceGame(game); };
    // The index counts from 0 within the current set: with 100 cards, 0 to 99 are accepted, and
    // anything else is logged and adds nothing. The test for a negative index must precede the
    // cast to size_t, which would turn it into a huge position.
    links.addCurrentSetCard = [](int index) {
        CollectionRules rules = CollectionRules::Current();
        const auto& cards = GlobalData::GetSet(rules.CurrentSetIndex()).cards;
        if (index < 0 || index >= static_cast<int>(cards.size())) {
            Log::Warning("The current set has no card {}", index);
            return;
        }
        rules.AddCard(cards[static_cast<size_t>(index)]);
    };
    links.completeTutorial = [] { SaveLoadManager::Instance().playerSave.CompleteTutorial(); };
    links.unlockAllCollection = [] { CollectionRules::Current().UnlockAllCollection(); };
}

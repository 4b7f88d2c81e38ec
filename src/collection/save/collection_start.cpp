#include <algorithm>
#include <climits>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/game_util.h"
#include "core/services/random/random.h"

namespace {

/// Only a damaged save names an object of another kind where a card, a pack, a box or a gadget belongs. The section's
/// own fix-up, below the catalogue, drops what no longer exists; these kinds are known only here.
void DropStrangers(CollectionSave& save) {
    save.cards.RemoveIf([&](const SaveScriptable<CardData>& card, const CollectionSave::CardSaveData&) {
        return card.Dangles(save, "cards");
    });
    save.ForEachReferenceList(
        [&save](std::string_view field, auto& references) { DropDangling(save, field, references); });
    // A pack, card or box being opened that no longer exists stays, for the state that opens it to report.
    if (save.currentPack.Stranger(save, "currentPack")) save.currentPack = {};
    if (save.currentSingleCard.Stranger(save, "currentSingleCard")) save.currentSingleCard = {};
    if (save.promoBoxSave.currentPromoBox.Stranger(save, "promoBoxSave.currentPromoBox"))
        save.promoBoxSave.currentPromoBox = {};
}

}  // namespace

void CollectionRules::Start() {
    DropStrangers(*_save);
    const int sets = GlobalData::NumberOfSets();
    _save->KeepInRange("currentSetIndex", _save->currentSetIndex, 0, std::max(sets - 1, 0));
    const int pools = sets > 0 ? static_cast<int>(GlobalData::GetSet(_save->currentSetIndex).packPools.size()) : 0;
    _save->KeepInRange("currentPackPoolIndex", _save->currentPackPoolIndex, 0, std::max(pools - 1, 0));
    _save->KeepInRange("hitTimelineCounter", _save->hitTimelineCounter, 0, INT32_MAX);
    _save->KeepInRange("rvSuperPacksCounter", _save->rvSuperPacksCounter, 0, INT32_MAX);
    _save->KeepInRange("packIndex", _save->packIndex, 0, INT32_MAX);
    for (auto& [reference, entry] : _save->cards)
        if (const CardData* card = reference.Value())
            _save->KeepInRange(card->AssetName() + " upgrades", entry.upgradesAmount, 0, INT32_MAX);
    _save->_cardsBySet.clear();
    _save->_gadgetsBySet.clear();
    for (const auto& [reference, entry] : _save->cards)
        if (CardData* card = reference.Value()) IndexCard(card);
    for (const SaveScriptable<GadgetData>& reference : _save->gadgets)
        if (GadgetData* gadget = reference.Value()) IndexGadget(gadget);
}

void CollectionRules::AddRandomNewCard() {
    const CardSet& set = GlobalData::GetSet(_save->currentSetIndex);
    const std::vector<CardData*> owned = GetCurrentCollection();
    std::vector<CardData*> missing;
    for (CardData* card : set.cards)
        if (card && std::ranges::find(owned, card) == owned.end()) missing.push_back(card);
    if (missing.empty()) return;
    GameUtil::Shuffle(missing);
    AddCard(missing.front());
}

void CollectionRules::GetRandomCard() {
    const std::vector<CardData*>& cards = ScriptableDB::Instance().cardDataList;
    if (cards.empty()) return;
    AddCard(cards[static_cast<size_t>(Random::Range(0, static_cast<int>(cards.size())))]);
}

void CollectionRules::GetAllCards(int setIndex) {
    for (CardData* card : GlobalData::GetSet(setIndex).cards) AddCard(card);
}

void CollectionRules::UnlockAllCollection() {
    for (CardSet* set : GlobalData::Sets()) {
        if (!set) continue;
        for (CardData* card : set->cards)
            if (card) AddCardToGlobalCollection(card);
        for (CardData* card : set->promoCards)
            if (card) AddCardToGlobalCollection(card);
        if (set->luckySpinAltPool)
            for (CardData* card : set->luckySpinAltPool->cards)
                if (card) AddCardToGlobalCollection(card);
        // Sets not reached yet included, and owned ones skipped, as with the cards: play's own way in, AddGadget,
        // reports both as faults.
        for (GadgetData* gadget : set->gadgets)
            if (gadget && OwnGadget(gadget)) _save->SetDirty();
    }
}

void LinkCollectionSave() {
    auto& links = CollectionSave::links;
    // The store runs these on its own section while it loads; the other sections are already read by then.
    const auto rulesOf = [](CollectionSave& save) {
        CollectionSections sections = CollectionRules::CurrentSections();
        sections.collection = &save;
        return CollectionRules(sections);
    };
    links.start = [rulesOf](CollectionSave& save) { rulesOf(save).Start(); };
    links.steps[0] = [rulesOf](CollectionSave& save) { rulesOf(save).ToRandomizedProgression(); };
    links.steps[1] = [rulesOf](CollectionSave& save) { rulesOf(save).ToPackPoolsProgression(); };
    links.steps[2] = [rulesOf](CollectionSave& save) { rulesOf(save).ToNewHitDistribution(); };
    links.steps[3] = [rulesOf](CollectionSave& save) { rulesOf(save).PromoboxUpdate(); };
}

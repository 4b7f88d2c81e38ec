#include "core/saves/sections/collection_save.h"

void PromoBoxSaveData::Fields(Archive& archive) {
    archive("currentPhase", currentPhase);
    archive("unpackedBoxes", unpackedBoxes);
    archive("currentPromoBox", currentPromoBox);
    archive("packs", packs);
    archive("singleCards", singleCards);
    archive("gadgets", gadgets);
}

void CollectionSave::SetData::Fields(Archive& archive) {
    archive("collection", collection);
    archive("promoCards", promoCards);
    archive("gadgets", gadgets);
}

void CollectionSave::Init() {
    SaveData::Init();
    if (links.init) links.init(*this);
}

namespace {

template <class T>
void DropMissing(CollectionSave& save, std::string_view field, std::vector<SaveScriptable<T>>& references) {
    std::erase_if(references, [&](const SaveScriptable<T>& reference) { return reference.Missing(save, field); });
}

}  // namespace

void CollectionSave::Start() {
    cards.RemoveIf(
        [this](const SaveScriptable<CardData>& card, const CardSaveData&) { return card.Missing(*this, "cards"); });
    DropMissing(*this, "gadgets", gadgets);
    DropMissing(*this, "currentPackCards", currentPackCards);
    DropMissing(*this, "currentPackExtraCards", currentPackExtraCards);
    DropMissing(*this, "newCards", newCards);
    DropMissing(*this, "packsQueue", packsQueue);
    DropMissing(*this, "singleCardsQueue", singleCardsQueue);
    DropMissing(*this, "promoBoxesQueue", promoBoxesQueue);
    DropMissing(*this, "promoBoxSave.unpackedBoxes", promoBoxSave.unpackedBoxes);
    DropMissing(*this, "promoBoxSave.packs", promoBoxSave.packs);
    DropMissing(*this, "promoBoxSave.singleCards", promoBoxSave.singleCards);
    DropMissing(*this, "promoBoxSave.gadgets", promoBoxSave.gadgets);
    if (links.start) links.start(*this);
}

void CollectionSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("currentSetIndex", currentSetIndex);
    archive("currentPackPoolIndex", currentPackPoolIndex);
    archive("cards", cards);
    archive("gadgets", gadgets);
    archive("hitPacks", hitPacks);
    archive("hitTimelineCounter", hitTimelineCounter);
    archive("starterPacksBought", starterPacksBought);
    archive("currentPack", currentPack);
    archive("currentPackCards", currentPackCards);
    archive("currentPackExtraCards", currentPackExtraCards);
    archive("currentSingleCard", currentSingleCard);
    archive("rvSuperPacksCounter", rvSuperPacksCounter);
    archive("promoBoxSave", promoBoxSave);
    archive("newCards", newCards);
    archive("packsQueue", packsQueue);
    archive("singleCardsQueue", singleCardsQueue);
    archive("promoBoxesQueue", promoBoxesQueue);
    archive("packIndex", packIndex);
    archive("setDataList", setDataList);
}

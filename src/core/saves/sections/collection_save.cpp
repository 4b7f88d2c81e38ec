/*
 * Maps the collection section to its saved keys and drops references whose objects are gone. The
 * rules come from outside through `links`: `Init` and `Start` do their own part first, then call
 * the linked function if one is set.
 */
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

void CollectionSave::Start() {
    // `Missing` asks only whether the guid is registered, not its kind, because the card and
    // gadget types are merely declared here and a cast would need them defined.
    cards.RemoveIf(
        [this](const SaveScriptable<CardData>& card, const CardSaveData&) { return card.Missing(*this, "cards"); });
    // The lambda is generic because the lists hold references to different types.
    ForEachReferenceList([this](std::string_view field, auto& references) {
        std::erase_if(references, [&](const auto& reference) { return reference.Missing(*this, field); });
    });
    // Comes after the drops, so that the linked code indexes only cards that are still registered.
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

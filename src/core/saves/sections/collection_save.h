#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"
#include "engine/events/event.h"

class CardData;
class CardPackData;
class GadgetData;
class PromoBoxData;
namespace ExtraCards::Data {
class ExtraCardData;
}

/// Progress of the promo box being opened; saved inside the collection section and aliased by the promo-box state.
struct PromoBoxSaveData {
    /// Name of the promo-box phase.
    std::string currentPhase;
    std::vector<SaveScriptable<PromoBoxData>> unpackedBoxes;
    SaveScriptable<PromoBoxData> currentPromoBox;
    /// What the box being opened still holds.
    std::vector<SaveScriptable<CardPackData>> packs;
    std::vector<SaveScriptable<CardData>> singleCards;
    std::vector<SaveScriptable<GadgetData>> gadgets;

    void Fields(Archive& archive);
};

/// The collection section ("CollectionData.dat"): owned cards and gadgets, the pack progression with its hit
/// timeline, the pack being opened with its decided contents, the queues of granted packs, cards and boxes, the cards
/// not yet sleeved and the promo-box progress. Its rules and its four migrations belong to the collection feature,
/// which links them (`links`); this class holds the saved layout.
class CollectionSave final : public SaveData {
public:
    /// One owned card: copies received after the first.
    struct CardSaveData {
        int32_t upgradesAmount = 0;
        void Fields(Archive& archive) { archive("upgradesAmount", upgradesAmount); }
    };

    /// The per-set collection of old saves, read only by the first migration.
    struct SetData {
        std::vector<SaveScriptable<CardData>> collection;
        std::vector<SaveScriptable<CardData>> promoCards;
        std::vector<SaveScriptable<GadgetData>> gadgets;
        void Fields(Archive& archive);
    };

    static constexpr size_t StepCount = 4;
    static inline SectionLinks<CollectionSave, StepCount> links{
        {"ToRandomizedProgression", "ToPackPoolsProgression", "ToNewHitDistribution", "PromoboxUpdate"}};

    int32_t currentSetIndex = 0;
    int32_t currentPackPoolIndex = 0;
    SDictionary<SaveScriptable<CardData>, CardSaveData> cards;
    std::vector<SaveScriptable<GadgetData>> gadgets;
    std::vector<int32_t> hitPacks;
    int32_t hitTimelineCounter = 0;
    std::vector<int32_t> starterPacksBought;
    SaveScriptable<CardPackData> currentPack;
    std::vector<SaveScriptable<CardData>> currentPackCards;
    std::vector<SaveScriptable<ExtraCards::Data::ExtraCardData>> currentPackExtraCards;
    SaveScriptable<CardData> currentSingleCard;
    int32_t rvSuperPacksCounter = 0;
    PromoBoxSaveData promoBoxSave;
    std::vector<SaveScriptable<CardData>> newCards;
    std::vector<SaveScriptable<CardPackData>> packsQueue;
    std::vector<SaveScriptable<CardData>> singleCardsQueue;
    std::vector<SaveScriptable<PromoBoxData>> promoBoxesQueue;
    /// Legacy pack position, read only by the migrations.
    int32_t packIndex = 0;
    /// Legacy per-set collection, read only by the first migration.
    std::vector<SetData> setDataList;

    /// Not saved: the owned cards (promo cards included) and gadgets of each set index, in the order indexed. The
    /// collection feature rebuilds them at start and extends them with every card or gadget added.
    std::map<int, std::vector<CardData*>> _cardsBySet;
    std::map<int, std::vector<GadgetData*>> _gadgetsBySet;

    /// Raised when the next card set is unlocked.
    static inline Event<> OnSetUnlocked;

    std::vector<Step> UpdateFunctions() override { return links.Bind(*this); }
    void Init() override;
    /// Drops references to authored objects that no longer exist (the pack and single card being opened and the
    /// current promo box stay), each set's included, then lets the collection feature clamp the position and index the
    /// cards.
    void Start() override;
    void Fields(Archive& archive) override;

    /// Calls `visit(field, references)` for each list of references to authored objects the section keeps, each
    /// set's lists included: the one place that names them, for the fix-ups that drop what no longer resolves. The
    /// owned cards, a dictionary, and the single references being opened are not lists and are left to the caller.
    template <class Visit>
    void ForEachReferenceList(Visit&& visit) {
        visit("gadgets", gadgets);
        visit("currentPackCards", currentPackCards);
        visit("currentPackExtraCards", currentPackExtraCards);
        visit("newCards", newCards);
        visit("packsQueue", packsQueue);
        visit("singleCardsQueue", singleCardsQueue);
        visit("promoBoxesQueue", promoBoxesQueue);
        visit("promoBoxSave.unpackedBoxes", promoBoxSave.unpackedBoxes);
        visit("promoBoxSave.packs", promoBoxSave.packs);
        visit("promoBoxSave.singleCards", promoBoxSave.singleCards);
        visit("promoBoxSave.gadgets", promoBoxSave.gadgets);
        for (SetData& set : setDataList) {
            visit("setDataList collection", set.collection);
            visit("setDataList promoCards", set.promoCards);
            visit("setDataList gadgets", set.gadgets);
        }
    }
};

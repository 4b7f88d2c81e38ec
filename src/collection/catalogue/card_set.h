#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/data/resources.h"
#include "engine/localisation/localized_string.h"

class CardData;
class CardRarityData;
class CardSet;
class GadgetData;
class PackPool;

/// A list of cards that packs draw from.
class CardPool : public Asset {
public:
    std::vector<CardData*> cards;
    void Fields(Archive& archive) override;
};

/// A collectible object of a set, shown on the collection shelf.
class GadgetData : public SavableScriptableObject {
public:
    CardSet* set = nullptr;
    /// The shelf object's model.
    AssetReference gadget;
    glm::vec3 boxScale{1};
    void Fields(Archive& archive) override;
};

/// How a run of binder pages is named and coloured; the album's page bar shows it.
struct BinderPageStyle {
    int pagesAmount = 1;
    glm::vec4 textColor{1};
    bool overrideName = false;
    std::string pageName;
    void Fields(Archive& archive);
};

/// A set's art.
struct CardSetGraphics {
    AssetReference SetImage;
    AssetReference SetUnlockedPopupImage;
    std::string BinderCoverMaterial;
    std::string WallMaterial;

    /// The style that covers a binder page; past the last style, the last.
    const BinderPageStyle& GetBinderPageStyle(int pageIndex) const;
    void Fields(Archive& archive);

private:
    std::vector<BinderPageStyle> binderPageStyles;
};

/// One card set, shown as one binder: its cards in binder order (pages of nine), promo cards, gadgets and the pack
/// pools of its progression.
class CardSet : public Asset {
public:
    static constexpr int CardsPerPage = 9;

    /// 0-based position of the set; written when the catalogue is linked.
    int setIndex = -1;
    LocalizedString displayName;
    std::vector<CardData*> cards;
    std::vector<GadgetData*> gadgets;
    std::vector<CardData*> promoCards;
    std::vector<PackPool*> packPools;
    CardPool* luckySpinAltPool = nullptr;
    CardSetGraphics Graphics;

    int CardsAmount() const { return static_cast<int>(cards.size()); }
    int NumberOfPages() const { return (CardsAmount() + CardsPerPage - 1) / CardsPerPage; }
    std::span<CardData* const> GetCardsInPage(int pageIndex) const;
    int GetCardsAmountOfRarity(const CardRarityData* rarity) const;
    PackPool* GetPackPool(int index) const;

    /// Forgets the back-links of everything in the set.
    void ResetData();
    /// Links its cards, pools, packs, promo boxes, promo cards and gadgets to itself; the first claimant of anything
    /// listed twice keeps it, and with `logSetErrors` each second claim is logged.
    void InitializeData(int index, bool logSetErrors);

    void Fields(Archive& archive) override;
};

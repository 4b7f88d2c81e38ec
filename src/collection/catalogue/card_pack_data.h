#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/saves/s_dictionary.h"
#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"

class CardData;
class CardRarityData;
class CardSet;
class GadgetData;
class PackPool;
namespace ExtraCards::Data {
class ExtraCardData;
}
namespace Unpack_Game::Variants {
class CardPackVariant;
}

/// What a pack shows the player about one rarity: how many are guaranteed and the chance of one.
struct DropInfoData {
    int MinDropAmount() const { return minDropAmount; }
    int DropChance() const { return dropChance; }
    void Fields(Archive& archive);

private:
    int minDropAmount = 0;
    int dropChance = 0;
};

/// A pack's art.
struct CardPackGraphics {
    AssetReference PackTexture;
    AssetReference BoxTexture;
    AssetReference Icon;
    glm::vec4 ItemFrameColor{1};
    AssetReference PreviewImage;
    void Fields(Archive& archive);
};

/// One pack: its price in Money, how many items (cards and extra cards) it holds, its content recipe, the weights of
/// its extra cards, its art and the odds shown to the player (shown only; the draws never read them).
class CardPackData : public SavableScriptableObject {
public:
    /// What one opening decided, in draw order.
    struct UnpackResult {
        std::vector<CardData*> Cards;
        std::vector<ExtraCards::Data::ExtraCardData*> ExtraCards;
    };

    CardSet* set = nullptr;
    LocalizedString displayName;
    int price = 0;
    int cardsAmount = 3;
    PackPool* packPool = nullptr;
    /// The content recipe; a pack without one decides nothing.
    std::unique_ptr<Unpack_Game::Variants::CardPackVariant> variant;
    /// Extra card to weight in percent, in authored order (the order of the weighted draw).
    SDictionary<ExtraCards::Data::ExtraCardData*, int> extraCardsDropRates;
    CardPackGraphics Graphics;
    SDictionary<CardRarityData*, DropInfoData> dropInfos;

    CardPackData();
    ~CardPackData() override;

    /// A progression pack, the kind most packs are.
    bool IsDefaultPack() const;
    bool IsSuperPack() const;

    /// Decides this pack's contents for the player: reads the collection and advances the hit timeline.
    UnpackResult Unpack();
    /// Decides contents from the given inputs alone.
    UnpackResult Unpack(const std::set<const CardData*>& collection, int packCounter, bool isHitPack, bool debugActive);

    void Fields(Archive& archive) override;
};

/// A promo box of a set: packs, single cards and one gadget.
class PromoBoxData : public SavableScriptableObject {
public:
    CardSet* set = nullptr;
    std::string displayName;
    AssetReference boxTopTexture;
    AssetReference boxBottomTexture;
    AssetReference previewSprite;

    /// The name in the selected language: "box-<asset name>" of the "Catalogue" table, or as written where it has
    /// none.
    std::string Name() const;
    const std::vector<CardData*>& SingleCards() const { return singleCards; }
    GadgetData* Gadget() const { return gadget; }
    const std::vector<CardPackData*>& CardPacks() const { return cardPacks; }

    void Fields(Archive& archive) override;

private:
    std::vector<CardData*> singleCards;
    GadgetData* gadget = nullptr;
    std::vector<CardPackData*> cardPacks;
};

#pragma once

#include <glm/glm.hpp>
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

/// One pack: its price in Money, how many cards it holds, its art and the odds shown to the player. Its content
/// recipe and extra-card weights come with the pack rules.
class CardPackData : public SavableScriptableObject {
public:
    CardSet* set = nullptr;
    LocalizedString displayName;
    int price = 0;
    int cardsAmount = 3;
    PackPool* packPool = nullptr;
    CardPackGraphics Graphics;
    SDictionary<CardRarityData*, DropInfoData> dropInfos;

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

    const std::vector<CardData*>& SingleCards() const { return singleCards; }
    GadgetData* Gadget() const { return gadget; }
    const std::vector<CardPackData*>& CardPacks() const { return cardPacks; }

    void Fields(Archive& archive) override;

private:
    std::vector<CardData*> singleCards;
    GadgetData* gadget = nullptr;
    std::vector<CardPackData*> cardPacks;
};

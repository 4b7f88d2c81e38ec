#pragma once

#include <glm/glm.hpp>
#include <string>

#include "collection/catalogue/catalogue_enums.h"
#include "core/services/caches/asset_reference.h"
#include "engine/data/resources.h"

/// A rarity: its sort index, badge and colours, and the card material of each variant (named by shader). When it
/// overrides the card colour, its colour and category replace those of every card of that rarity.
class CardRarityData : public Asset {
public:
    int index = 0;
    std::string displayName;
    AssetReference badgeImage;
    std::string badgeMaterial;
    AssetReference icon;
    glm::vec4 color{0};
    std::string defaultMaterial;
    std::string shinyMaterial;
    std::string parallax3DMaterial;
    std::string evolutionMaterial;
    bool overrideCardColor = false;
    glm::vec4 cardColor{0};
    ColorCategory colorCategory = ColorCategory::Blue;
    AssetReference borderTexture;
    AssetReference HoloMaskTexture;

    /// The name in the selected language: "rarity-<name>" of the "Catalogue" table, or as written where it has none.
    std::string Name() const;
    /// 0 for the same rarity, 1 against none, else by index.
    int CompareTo(const CardRarityData* other) const;

    void Fields(Archive& archive) override;
};

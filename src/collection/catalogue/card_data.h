#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "collection/catalogue/catalogue_enums.h"
#include "collection/upgrades/upgrade_tier.h"
#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"

class CardPackData;
class CardRarityData;
class CardSet;
namespace BattleGame {
class BattleTypeData;
}
namespace TournamentBattle {
class TournamentBattleAbility;
}

/// One card of the catalogue. Authored and read-only, but for its back-links (`set`, `cardIndex`), which the card
/// database writes when it links the catalogue, and the real power that ascension changes on copies of its own.
class CardData : public SavableScriptableObject {
public:
    enum class Variant : int32_t { Normal, Shiny, Parallax3D };
    enum class AvailabilitySource : int32_t {
        Pack,
        PromoBox,
        TrophyRoad,
        Tournament,
        ThreeCardGame,
        Shop,
        Evolution,
        LuckyWheel
    };

    CardSet* set = nullptr;
    /// 1-based position in its set's cards (or promo cards); -1 before linking.
    int cardIndex = -1;
    std::vector<CardPackData*> packsAvailability;
    std::vector<AvailabilitySource> availabilities;
    std::string cardName;
    CardRarityData* rarity = nullptr;
    AssetReference cardSpriteReference;
    BattleGame::BattleTypeData* battleType = nullptr;
    Variant variant = Variant::Normal;
    float shinyValue1 = 0, shinyValue2 = 0;
    float oldShinyValue1 = 0, oldShinyValue2 = 0;
    AssetReference parallaxBackgroundSprite;
    AssetReference parallax3DSprite;
    AssetReference overlaySpriteReference;
    TournamentBattle::TournamentBattleAbility* ability = nullptr;
    std::vector<UpgradeSystem::UpgradeTier> upgradeTiers;
    CardData* previousEvolutionCard = nullptr;

    glm::vec4 CardColor() const;
    ::ColorCategory GetColorCategory() const;
    bool IsColorCategoryOverridden() const;
    bool IsShiny() const { return variant == Variant::Shiny; }
    bool IsParallax3D() const { return variant == Variant::Parallax3D; }
    bool IsEvolution() const { return previousEvolutionCard != nullptr; }

    int NumberOfUpgrades() const { return static_cast<int>(upgradeTiers.size()); }
    int EvolutionCardIdx() const { return NumberOfUpgrades(); }
    bool IsUpgradable() const { return !upgradeTiers.empty(); }
    CardData* EvolutionCard() const { return upgradeTiers.empty() ? nullptr : upgradeTiers.back().evolutionCard; }
    bool CanEvolve() const { return EvolutionCard() != nullptr; }
    /// The power tier `upgradesAmount` adds; -1 outside the tiers.
    int RealPowerIncrement(int upgradesAmount) const;
    bool EvolveAtUpgrade(int upgradesAmount) const;

    int BaseRealPower() const { return baseRealPower; }
    void SetRealPower(int power) { baseRealPower = power; }
    /// Raises the base power by a percentage of itself, rounded up.
    void IncreaseRealPower(int percent);
    /// The base power plus the increments of the first `upgradesAmount` tiers.
    int GetRealPower(int upgradesAmount) const;
    /// The real power divided by the ability's multiplier, rounded down.
    int GetPurePower(int upgradesAmount) const;

    /// Whether `card` is an earlier stage of this one.
    bool EvolvesFrom(const CardData* card) const;
    /// Whether `card` is a later stage of this one.
    bool EvolvesTo(const CardData* card) const;

    void AddAvailability(AvailabilitySource source);
    void AddPackAvailability(CardPackData* pack) { packsAvailability.push_back(pack); }
    void ResetAvailability();

    void Fields(Archive& archive) override;

private:
    glm::vec4 cardColor{1};
    ::ColorCategory colorCategory = ::ColorCategory::Blue;
    int baseRealPower = 30;
};

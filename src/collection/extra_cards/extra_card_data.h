#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"

namespace TournamentBattle {
class TournamentBattleAbility;
}

namespace ExtraCards {

/// How rare an extra card looks: its badge and the badge's name. Authored and read-only.
class ExtraCardRarity : public Asset {
public:
    AssetReference badgeSprite;
    std::string badgeMat;
    std::string displayName;

    /// The name in the selected language, from the card rarities' entries of the "Catalogue" table.
    std::string Name() const;
    void Fields(Archive& archive) override;
};

namespace Data {

/// A bonus card a pack may hold besides its normal cards; never collected. The opening calls `ShowCardEffect` when it
/// reveals the card and `ApplyCardEffect` once every extra card of the pack has been shown, so what the show changes
/// is saved only by the apply. Authored and read-only; saves refer to it by guid.
class ExtraCardData : public SavableScriptableObject {
public:
    AssetReference cardSpriteReference;
    std::string displayName;
    glm::vec4 cardColor{1};
    ExtraCardRarity* rarity = nullptr;

    const std::string& DisplayName() const { return displayName; }
    glm::vec4 CardColor() const { return cardColor; }
    const ExtraCardRarity* Rarity() const { return rarity; }

    virtual void ApplyCardEffect() = 0;
    virtual void ShowCardEffect() = 0;

    void Fields(Archive& archive) override;
};

/// An amount of one currency. The currency is the authored currency object; its kind is its registered class name.
class CurrencyECData final : public ExtraCardData {
public:
    /// Grants the amount without saving it, then flies `ParticlesMultiplier` icons per unit from one unit in front of
    /// the camera, spread by `ParticlesRange`; the currency feature installs it.
    static inline std::function<void(const CurrencyECData&)> showEffect;

    Asset* currency = nullptr;
    int amount = 0;

    const Asset* Currency() const { return currency; }
    int Amount() const { return amount; }
    /// "Money", "Gem", "Ticket" or "Trophy"; empty without a currency or for an unregistered class.
    std::string CurrencyKind() const;
    /// 1 for a single unit, 4 for twenty, else 2.
    int ParticlesMultiplier() const { return amount == 1 ? 1 : amount == 20 ? 4 : 2; }
    float ParticlesRange() const { return amount == 20 ? 0.25f : 0.15f; }

    void ShowCardEffect() override;
    /// Marks the player section dirty, so the balance granted by the show is written.
    void ApplyCardEffect() override;

    void Fields(Archive& archive) override;
};

/// Raises an ability in battle; the card has no effect of its own when shown or applied.
class AbilityUpgradeECData final : public ExtraCardData {
public:
    TournamentBattle::TournamentBattleAbility* ability = nullptr;

    void ShowCardEffect() override {}
    void ApplyCardEffect() override {}

    void Fields(Archive& archive) override;
};

}  // namespace Data
}  // namespace ExtraCards

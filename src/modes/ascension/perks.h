#pragma once

#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"

class CardData;
namespace TournamentBattle {
class TournamentBattleAbility;
}
namespace Ascension::Data {
struct AscensionCardData;
}

namespace Ascension::Perks {

/// An authored perk of an ascension run, saved by guid: it changes the run's copies of the cards whose authored
/// ability is `affectedAbility`. Read-only; applying it changes only the copy it is given.
class Perk : public SavableScriptableObject {
public:
    AssetReference icon;
    TournamentBattle::TournamentBattleAbility* affectedAbility = nullptr;
    LocalizedString descriptionLStr;

    const AssetReference& Icon() const { return icon; }
    TournamentBattle::TournamentBattleAbility* AffectedAbility() const { return affectedAbility; }

    /// The text shown when the perk is offered.
    virtual LocalizedString DescriptionLStr() const = 0;
    /// The text shown in a card's details.
    virtual LocalizedString SpecificDescriptionLStr() const = 0;
    virtual void ApplyPerk(CardData& card) const = 0;
    /// Whether the run card's authored card (not its copy) has the affected ability.
    bool IsForThisCard(const Data::AscensionCardData& card) const;

    void Fields(Archive& archive) override;
};

/// Raises a card's power by a percentage of itself, rounded up.
class PowerPerk final : public Perk {
public:
    int powerIncreasePercent = 0;

    /// The description with the percentage as its "value".
    LocalizedString DescriptionLStr() const override;
    LocalizedString SpecificDescriptionLStr() const override { return DescriptionLStr(); }
    void ApplyPerk(CardData& card) const override;
    void Fields(Archive& archive) override;
};

/// Gives a card another ability.
class AbilityPerk final : public Perk {
public:
    TournamentBattle::TournamentBattleAbility* newAbility = nullptr;

    LocalizedString DescriptionLStr() const override { return descriptionLStr; }
    /// The new ability's description; empty without one.
    LocalizedString SpecificDescriptionLStr() const override;
    void ApplyPerk(CardData& card) const override;
    void Fields(Archive& archive) override;
};

}  // namespace Ascension::Perks

#pragma once

#include <vector>

#include "engine/data/archive.h"

class CardRarityData;
namespace Ascension {
class AscensionSave;
}
namespace TournamentBattle {
class TournamentBattleAbility;
}

namespace Ascension::Phases {

/// The offer that comes before one ascension match, authored inside its match settings. The kinds draw their offers
/// into the save when the run builds the match.
class PrematchPhase : public Serializable {
public:
    /// Draws a new offer into the save's `phaseSave` and marks it dirty. When there is nothing to offer (a switch
    /// with no deck card to give up or no card to give for it, no perk left for the deck) it stores none, and the
    /// match goes ahead without an offer.
    virtual void GenerateSave(AscensionSave& save) const = 0;
};

/// Offers two groups of new cards for the run deck's cards of some rarities.
class CardsSwitchPhase final : public PrematchPhase {
public:
    /// One card of a new group: a deck card of the old rarity gives way to one of the new rarity.
    struct CardsSwitch {
        CardRarityData* oldCardRarity = nullptr;
        CardRarityData* newCardRarity = nullptr;
        void Fields(Archive& archive);
    };

    std::vector<CardsSwitch> cardsToSwitch;

    const std::vector<CardsSwitch>& CardsToSwitch() const { return cardsToSwitch; }
    /// Two groups, one new card per record each, for the deck's cards of the records' old rarities. A group never
    /// repeats a deck card, and from `maxAbilityRepetitions` kept cards on never repeats a kept card's ability.
    void GenerateSave(AscensionSave& save) const override;
    void Fields(Archive& archive) override { archive("cardsToSwitch", cardsToSwitch); }
};

/// Offers a choice of perks for an ability of the run deck.
class PerkSelectionPhase final : public PrematchPhase {
public:
    /// Authored with the phase; the draw offers any perk of the deck's abilities.
    std::vector<TournamentBattle::TournamentBattleAbility*> abilitiesAccepted;

    /// Two perks of different kinds and abilities, each for an ability of the deck that has no perk yet; one when
    /// only one fits.
    void GenerateSave(AscensionSave& save) const override;

    void Fields(Archive& archive) override;
};

}  // namespace Ascension::Phases

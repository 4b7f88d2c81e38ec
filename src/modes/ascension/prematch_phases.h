#pragma once

#include <vector>

#include "engine/data/archive.h"

class CardRarityData;
namespace TournamentBattle {
class TournamentBattleAbility;
}

namespace Ascension::Phases {

/// The offer that comes before one ascension match, authored inside its match settings. The kinds draw their offers
/// into the save when the run builds the match.
class PrematchPhase : public Serializable {};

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
    void Fields(Archive& archive) override { archive("cardsToSwitch", cardsToSwitch); }
};

/// Offers a choice of perks for an ability of the run deck.
class PerkSelectionPhase final : public PrematchPhase {
public:
    std::vector<TournamentBattle::TournamentBattleAbility*> abilitiesAccepted;

    void Fields(Archive& archive) override;
};

}  // namespace Ascension::Phases

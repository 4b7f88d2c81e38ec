#pragma once

#include <string>

#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"

namespace TournamentBattle {

/// A card's battle ability: its name, description and icon, how its pure power is derived from its real power, and
/// how attractive it is to the opponent. Shared by every card that has it and never changed during a battle. Its
/// attack and extra behaviours arrive with the card battle.
class TournamentBattleAbility : public SavableScriptableObject {
public:
    std::string displayName;
    LocalizedString description;
    AssetReference icon;
    bool disableTutorial = false;
    /// Divides real power into pure power.
    float cardPowerValueMultiplier = 1;
    int aggressivity = 0;
    int targetPriority = 0;

    void Fields(Archive& archive) override;
};

}  // namespace TournamentBattle

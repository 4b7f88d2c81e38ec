#pragma once

#include "engine/routines/routine.h"

namespace TournamentBattle {
class TournamentBattleCard;
}

namespace TournamentBattle::Phases {

/// The turn's attack: the attacker's ability attacks the target, and the routine ends when the attack, its damage
/// steps and its animations are over.
Routine Strike(TournamentBattleCard& attacker, TournamentBattleCard& target);

}  // namespace TournamentBattle::Phases

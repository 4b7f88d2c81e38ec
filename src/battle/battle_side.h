#pragma once

namespace TournamentBattle {

/// The two sides of a battle. The values are authored.
enum class TournamentBattleSide { Opponent = 0, Player = 1 };

}  // namespace TournamentBattle

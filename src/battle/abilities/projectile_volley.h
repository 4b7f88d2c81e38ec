#pragma once

#include "battle/abilities/battle_queries.h"

class PoolData;

namespace TournamentBattle {

/// The flight of one projectile from a casting card to each target at once: each ball jumps in an arc (height 10,
/// one jump, linear) to half a unit above its target, where it goes out and a landing effect bursts. The routine
/// ends when every ball has landed. Cards that leave the board meanwhile keep their ball flying to where they were;
/// the caller looks at the board again afterwards.
struct ProjectileVolley {
    PoolData* ball = nullptr;
    PoolData* landing = nullptr;
    float flightSeconds = 0.3f;
    /// A ball starts where the pool left it, without being switched off and on at the casting card first (the
    /// death volleys, thrown from a card that is going).
    bool placedInPlace = false;

    Routine Fly(const TournamentBattleCard& from, const BattleQueries::Cards& targets) const;
};

}  // namespace TournamentBattle

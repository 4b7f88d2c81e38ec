#pragma once

#include "battle/battle_side.h"
#include "engine/data/archive.h"

class PoolData;

namespace TournamentBattle::Modifiers {

/// Changes the damage a card takes, authored as its ability's `damageModifier`. Each battle card gets its own
/// behaviour of it when the battle sets the card up.
class DamageModifier : public Serializable {};

/// Multiplies the damage taken on the opponent's turns.
class DamageMultiplierModifier final : public DamageModifier {
public:
    TournamentBattleSide affectedSide = TournamentBattleSide::Opponent;
    float multiplier = 1;
    void Fields(Archive& archive) override;
};

/// Cancels a damage by chance, showing a shield.
class DodgeChanceDamageModifier final : public DamageModifier {
public:
    int dodgeChance = 0;
    PoolData* shieldVfx = nullptr;
    void Fields(Archive& archive) override;
};

/// Turns the first lethal damage into one that leaves `surviveHp` power.
class SurviveOnceDamageModifier final : public DamageModifier {
public:
    int surviveHp = 0;
    PoolData* poisonSurviveVfx = nullptr;
    void Fields(Archive& archive) override;
};

}  // namespace TournamentBattle::Modifiers

#pragma once

#include <memory>

#include "battle/battle_side.h"
#include "engine/data/archive.h"

class PoolData;

namespace TournamentBattle {
class TournamentBattleCard;
}

namespace TournamentBattle::Modifiers {

/// One battle card's own damage modifier, made from its ability's `DamageModifier` when the card is set up and kept
/// by the card until it is set up again or destroyed. `TournamentBattleCard::RemovePower` calls `ModifyDamage` first
/// for every damage the card takes (strikes, retaliation of 0 included, projectiles, poison); the card then applies
/// what it leaves, and nothing happens when that is 0.
class DamageModifierBehaviour {
public:
    explicit DamageModifierBehaviour(TournamentBattleCard& card) : _card(&card) {}
    virtual ~DamageModifierBehaviour() = default;
    DamageModifierBehaviour(const DamageModifierBehaviour&) = delete;
    DamageModifierBehaviour& operator=(const DamageModifierBehaviour&) = delete;

    TournamentBattleCard& Card() const { return *_card; }
    virtual void ModifyDamage(int& damage) = 0;

private:
    TournamentBattleCard* _card;
};

/// Changes the damage a card takes, authored as its ability's `damageModifier` and shared by every card with it.
class DamageModifier : public Serializable {
public:
    virtual std::unique_ptr<DamageModifierBehaviour> GetBehaviour(TournamentBattleCard& card) const = 0;
};

/// Multiplies the damage taken on the opponent's turns.
class DamageMultiplierModifier final : public DamageModifier {
public:
    TournamentBattleSide affectedSide = TournamentBattleSide::Opponent;
    float multiplier = 1;
    void Fields(Archive& archive) override;
    std::unique_ptr<DamageModifierBehaviour> GetBehaviour(TournamentBattleCard& card) const override;
};

/// Cancels a damage by chance, showing a shield.
class DodgeChanceDamageModifier final : public DamageModifier {
public:
    int dodgeChance = 0;
    PoolData* shieldVfx = nullptr;
    void Fields(Archive& archive) override;
    std::unique_ptr<DamageModifierBehaviour> GetBehaviour(TournamentBattleCard& card) const override;
};

/// Turns the first lethal damage into one that leaves `surviveHp` power.
class SurviveOnceDamageModifier final : public DamageModifier {
public:
    int surviveHp = 0;
    PoolData* poisonSurviveVfx = nullptr;
    void Fields(Archive& archive) override;
    std::unique_ptr<DamageModifierBehaviour> GetBehaviour(TournamentBattleCard& card) const override;
};

/// Multiplies, rounding up, the damage its card takes while the current turn is the opponent side's (and before the
/// first turn start it hears), whichever side owns the card. It hears the turn starts for as long as it lives.
class DamageMultiplierBehaviour final : public DamageModifierBehaviour {
public:
    DamageMultiplierBehaviour(TournamentBattleCard& card, float multiplier);
    ~DamageMultiplierBehaviour() override;
    void ModifyDamage(int& damage) override;

private:
    void OnTurnStart(TournamentBattleSide side) { _playerside = side == TournamentBattleSide::Player; }

    float _multiplier;
    bool _playerside = false;
};

/// Cancels a damage when a draw of 0 to 99 is at most the chance, so a chance of n dodges (n + 1) times in a
/// hundred; a dodge shows a shield on the card.
class DodgeChanceBehaviour final : public DamageModifierBehaviour {
public:
    DodgeChanceBehaviour(TournamentBattleCard& card, int dodgeChance, PoolData* shieldVfx)
        : DamageModifierBehaviour(card), _dodgeChance(dodgeChance), _shieldVfx(shieldVfx) {}
    void ModifyDamage(int& damage) override;

private:
    int _dodgeChance;
    PoolData* _shieldVfx;
};

/// Turns the card's first lethal damage into one that leaves it `surviveHp` power; later ones kill as usual.
class SurviveOnceBehaviour final : public DamageModifierBehaviour {
public:
    SurviveOnceBehaviour(TournamentBattleCard& card, int surviveHp, PoolData* surviveVfx)
        : DamageModifierBehaviour(card), _surviveHp(surviveHp), _surviveVfx(surviveVfx) {}
    void ModifyDamage(int& damage) override;

private:
    int _surviveHp;
    bool _survivedOnce = false;
    PoolData* _surviveVfx;
};

}  // namespace TournamentBattle::Modifiers

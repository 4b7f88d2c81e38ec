#pragma once

#include "battle/battle_side.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class ParticlePoolObject;

namespace TournamentBattle {

class TournamentBattleCard;

/// A lasting condition on one battle card, put there by a status behaviour and owned by the card from
/// `TournamentBattleCard::AddStatusEffect` until the turn-end removal (or the card's destruction, which calls
/// `OnEnd` too). A card holds at most one. The phases run `Execute` at the effect's trigger time, count it down
/// through it, and remove it once `Expired`; `OnEnd` stops its lasting effect and gives the card back its looks.
class StatusEffect {
public:
    enum class TriggerTime { TurnStart = 0, TurnEnd = 1 };

    virtual ~StatusEffect() = default;

    virtual TriggerTime TriggersAt() const = 0;
    virtual Routine Execute(Ref<TournamentBattleCard> card, TournamentBattleSide turnSide) = 0;
    virtual void OnEnd(TournamentBattleCard& card) = 0;

    /// The effect that stays on the card while the condition lasts; it returns to its pool at `OnEnd`.
    void SetVfx(ParticlePoolObject* effect);

    void TimerTick() { --_ticks; }
    bool Expired() const { return _ticks <= 0; }
    int Ticks() const { return _ticks; }

protected:
    explicit StatusEffect(int ticks) : _ticks(ticks) {}
    void StopVfx();

    int _ticks;
    Ref<ParticlePoolObject> _vfx;
};

/// Frozen: the card cannot attack and strikes back with 0. Counts the turn starts of both sides, so it lasts twice
/// its duration in ticks.
class FreezeStatusEffect final : public StatusEffect {
public:
    static inline Event<> OnEffectExecuted;

    explicit FreezeStatusEffect(int duration) : StatusEffect(2 * duration) {}
    TriggerTime TriggersAt() const override { return TriggerTime::TurnStart; }
    Routine Execute(Ref<TournamentBattleCard> card, TournamentBattleSide turnSide) override;
    void OnEnd(TournamentBattleCard& card) override;
};

/// Electrified: the card is marked and takes no other condition while it lasts. It costs no power.
class ElectrifiedStatusEffect final : public StatusEffect {
public:
    static inline Event<> OnEffectExecuted;

    /// The per-turn damage is taken for symmetry with poison and not used: an electrified card loses nothing.
    ElectrifiedStatusEffect(int duration, int damagePerTurn = 0) : StatusEffect(2 * duration) {
        static_cast<void>(damagePerTurn);
    }
    TriggerTime TriggersAt() const override { return TriggerTime::TurnStart; }
    Routine Execute(Ref<TournamentBattleCard> card, TournamentBattleSide turnSide) override;
    void OnEnd(TournamentBattleCard& card) override;
};

/// Poisoned: the card loses `damagePerTurn` at the end of each of its owner's turns, for `duration` of them.
class PoisonStatusEffect final : public StatusEffect {
public:
    static inline Event<> OnPoisonEffect;

    PoisonStatusEffect(int duration, int damagePerTurn) : StatusEffect(duration), _damagePerTurn(damagePerTurn) {}
    TriggerTime TriggersAt() const override { return TriggerTime::TurnEnd; }
    Routine Execute(Ref<TournamentBattleCard> card, TournamentBattleSide turnSide) override;
    void OnEnd(TournamentBattleCard& card) override;
    int DamagePerTurn() const { return _damagePerTurn; }

private:
    int _damagePerTurn;
};

}  // namespace TournamentBattle

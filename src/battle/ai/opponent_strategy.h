#pragma once

#include <utility>

#include "battle/ai/slot_weights.h"
#include "engine/scene/ref.h"

namespace TournamentBattle {
class TournamentBattleCard;
class TournamentBattleState;
}  // namespace TournamentBattle

namespace TournamentBattle::AI::Routines {

/// An attacker and the player's card it attacks; either may be empty, and then the opponent does not attack.
using Move = std::pair<Ref<TournamentBattleCard>, Ref<TournamentBattleCard>>;

/// One way for the opponent to choose its move, weighed against the others by `Probability` whenever `CanTrigger`
/// says it can act on the board as it stands. Lives as long as the opponent's attack phase.
class OpponentStrategy {
public:
    explicit OpponentStrategy(TournamentBattleState& ctx) : _ctx(&ctx) {}
    virtual ~OpponentStrategy() = default;

    TournamentBattleState& Ctx() const { return *_ctx; }

    virtual float Probability() const = 0;
    virtual bool CanTrigger() = 0;
    virtual Move Execute() = 0;

private:
    TournamentBattleState* _ctx;
};

/// A weighted draw of the attacker by its ability's `aggressivity`, then of the target by its `targetPriority`,
/// each against its neighbours' (see `SlotWeights`). A frozen attacker is never drawn; a frozen target weighs 1; a
/// target of weight 100 or more is taken outright.
class DefaultStrategy final : public OpponentStrategy {
public:
    static constexpr float BaseProbability = SlotWeights::BaseProbability;
    static constexpr float Multiplier = SlotWeights::Multiplier;

    using OpponentStrategy::OpponentStrategy;
    float Probability() const override { return 75; }
    bool CanTrigger() override { return true; }
    Move Execute() override;
};

/// The opponent's strongest ready card attacks the strongest player card whose power it matches or beats. It
/// compares bare powers: it knows nothing of ranged splits, dodges or retaliation.
class GoForTheKillStrategy final : public OpponentStrategy {
public:
    using OpponentStrategy::OpponentStrategy;
    float Probability() const override { return 25; }
    /// Finds the pair and keeps it for `Execute`.
    bool CanTrigger() override;
    Move Execute() override { return {_attackerCard, _killableCard}; }

private:
    Ref<TournamentBattleCard> _attackerCard;
    Ref<TournamentBattleCard> _killableCard;
};

}  // namespace TournamentBattle::AI::Routines

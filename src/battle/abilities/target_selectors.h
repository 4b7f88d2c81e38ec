#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/ref.h"

namespace TournamentBattle {

class TournamentBattleCard;

/// Chooses the cards a behaviour acts on, authored inside the behaviour and shared by every card with it. A choice
/// reads the board as it is at the call and returns a new list; a missing target (a moment without one, a death by
/// poison) never puts a missing card into it.
class AbilityTargetSelector : public Serializable {
public:
    enum class CardState : int32_t { None = 0, Included = 1, Excluded = 2 };
    using Cards = std::vector<Ref<TournamentBattleCard>>;

    /// `card` is the casting card, `target` the moment's other card or empty.
    virtual Cards GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard> target) const = 0;
};

/// The casting card alone.
class CastingCardSelector final : public AbilityTargetSelector {
public:
    void Fields(Archive&) override {}
    Cards GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard> target) const override;
};

/// The moment's other card alone, when there is one.
class TargetCardSelector final : public AbilityTargetSelector {
public:
    void Fields(Archive&) override {}
    Cards GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard> target) const override;
};

/// One side's ground, with the casting and target cards placed first or left out by their states.
class GroundSelector final : public AbilityTargetSelector {
public:
    bool opponentSide = false;
    CardState castingCardState = CardState::None;
    CardState targetCardState = CardState::None;
    void Fields(Archive& archive) override;
    Cards GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard> target) const override;
};

/// As the ground selector, then a random part of the rest up to `amount` cards in all.
class RandomCardsSelector final : public AbilityTargetSelector {
public:
    bool opponentSide = false;
    int amount = 1;
    CardState castingCardState = CardState::None;
    CardState targetCardState = CardState::None;
    void Fields(Archive& archive) override;
    Cards GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard> target) const override;
};

}  // namespace TournamentBattle

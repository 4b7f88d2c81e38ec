#pragma once

#include <cstdint>

#include "engine/data/archive.h"

namespace TournamentBattle {

/// Chooses the cards a behaviour acts on, authored inside the behaviour. Choosing comes with the battle's cards.
class AbilityTargetSelector : public Serializable {
public:
    enum class CardState : int32_t { None = 0, Included = 1, Excluded = 2 };
};

/// The casting card alone.
class CastingCardSelector final : public AbilityTargetSelector {
public:
    void Fields(Archive&) override {}
};

/// The moment's other card alone, when there is one.
class TargetCardSelector final : public AbilityTargetSelector {
public:
    void Fields(Archive&) override {}
};

/// One side's ground, with the casting and target cards placed first or left out by their states.
class GroundSelector final : public AbilityTargetSelector {
public:
    bool opponentSide = false;
    CardState castingCardState = CardState::None;
    CardState targetCardState = CardState::None;
    void Fields(Archive& archive) override;
};

/// As the ground selector, then a random part of the rest up to `amount` cards in all.
class RandomCardsSelector final : public AbilityTargetSelector {
public:
    bool opponentSide = false;
    int amount = 1;
    CardState castingCardState = CardState::None;
    CardState targetCardState = CardState::None;
    void Fields(Archive& archive) override;
};

}  // namespace TournamentBattle

#pragma once

#include <array>
#include <optional>

namespace TournamentBattle::AI {

/// The default strategy's weights over a three-slot ground. A slot's value is its card's authored ability input
/// (`aggressivity` for attackers, `targetPriority` for targets); an empty slot has none. A card stands out by how
/// far its value rises above its two neighbours' halved sum, so a lone card weighs more than one among keen
/// neighbours.
namespace SlotWeights {

inline constexpr float BaseProbability = 33;
inline constexpr float Multiplier = 7.5f;
/// What an empty neighbouring slot counts as.
inline constexpr int EmptySlotValue = -2;
/// A target weight from which that card is taken outright.
inline constexpr float OutrightTarget = 100;

using Slots = std::array<std::optional<int>, 3>;

/// 33 + 7.5 × (value − h), h being the sum of the other two slots' values halved and truncated towards zero.
/// The slot must hold a card.
float Weight(const Slots& slots, int slot);

}  // namespace SlotWeights

}  // namespace TournamentBattle::AI

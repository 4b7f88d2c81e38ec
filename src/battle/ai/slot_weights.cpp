/*
 * Weighs one slot's value against the other two slots of its ground.
 */
#include "battle/ai/slot_weights.h"

#include <stdexcept>

namespace TournamentBattle::AI::SlotWeights {

float Weight(const Slots& slots, int slot) {
    if (!slots.at(slot)) throw std::logic_error("An empty slot has no weight");
    const auto neighbour = [&](int offset) { return slots[(slot + offset) % 3].value_or(EmptySlotValue); };
    // Integer division: neighbours 3 and empty give (3 - 2) / 2 = 0, so a value of 2 weighs 33 +
    // 15 = 48.
    const int halved = (neighbour(1) + neighbour(2)) / 2;
    return BaseProbability + Multiplier * static_cast<float>(*slots[slot] - halved);
}

}  // namespace TournamentBattle::AI::SlotWeights

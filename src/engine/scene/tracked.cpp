#include "engine/scene/tracked.h"

namespace {

// Slot 0 is never handed out, so a default LifetimeId is never alive.
std::vector<uint32_t> generations{1};
std::vector<uint32_t> freeSlots;

}  // namespace

bool LifetimeId::IsAlive() const { return slot != 0 && slot < generations.size() && generations[slot] == generation; }

Tracked::Tracked() {
    if (freeSlots.empty()) {
        _id = {static_cast<uint32_t>(generations.size()), 1};
        generations.push_back(1);
    } else {
        _id.slot = freeSlots.back();
        freeSlots.pop_back();
        _id.generation = generations[_id.slot];
    }
}

Tracked::~Tracked() {
    ++generations[_id.slot];
    freeSlots.push_back(_id.slot);
}

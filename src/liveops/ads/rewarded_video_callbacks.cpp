/*
 * Keeps one shared event per offer id and passes outcomes to it. Adding creates the entry,
 * removing drops it once no listener is left, and reporting clears an entry whose listeners are
 * all gone.
 */
#include "liveops/ads/rewarded_video_callbacks.h"

namespace Advertising {

Event<bool>& RewardedVideoCallbacks::Entry(const RewardedVideoId& id) {
    // For an unknown id operator[] inserts a null pointer, so the event has to be made before the
    // dereference below.
    std::shared_ptr<Event<bool>>& entry = _entries[id];
    if (!entry) entry = std::make_shared<Event<bool>>();
    return *entry;
}

void RewardedVideoCallbacks::DropIfEmpty(Entries::iterator entry) {
    if (!entry->second->HasListeners()) _entries.erase(entry);
}

void RewardedVideoCallbacks::Remove(const RewardedVideoId& id, const void* owner) {
    if (auto found = _entries.find(id); found != _entries.end()) {
        found->second->RemoveAll(owner);
        DropIfEmpty(found);
    }
}

bool RewardedVideoCallbacks::Has(const RewardedVideoId& id) const {
    const auto found = _entries.find(id);
    return found != _entries.end() && found->second->HasListeners();
}

bool RewardedVideoCallbacks::Report(const RewardedVideoId& id, bool success) {
    const auto found = _entries.find(id);
    if (found == _entries.end()) return false;
    // This copy keeps the event alive while it is raised: a callback that removes the last
    // listener erases the entry, so `found` must not be used after Raise.
    const std::shared_ptr<Event<bool>> callbacks = found->second;
    if (!callbacks->HasListeners()) {
        // Every owner went without removing its callback.
        _entries.erase(found);
        return false;
    }
    callbacks->Raise(success);
    return true;
}

}  // namespace Advertising

#pragma once

#include <memory>
#include <unordered_map>

#include "engine/events/event.h"
#include "liveops/ads/rewarded_video_id.h"

namespace Advertising {

/// The callbacks that features registered for rewarded-video outcomes, one list per offer id. A callback takes true
/// when the video paid out and false when it failed, was closed without paying or could not be shown. Callbacks of
/// one id run in the order they were added; like any event listener, each is known by its owner (and member) and
/// ends with its owner. An id has an entry only while it holds a callback. A callback may add or remove callbacks,
/// its own included, while it runs.
class RewardedVideoCallbacks {
public:
    template <class Owner>
    void Add(const RewardedVideoId& id, Owner* owner, void (Owner::*member)(bool)) {
        Entry(id).Add(owner, member);
    }
    /// A callback that is not a member function; `Remove(id, owner)` takes it away again.
    template <class Owner, class Callback>
        requires std::is_invocable_v<Callback, bool>
    void Add(const RewardedVideoId& id, Owner* owner, Callback&& callback) {
        Entry(id).Add(owner, std::forward<Callback>(callback));
    }

    /// Nothing happens for an id without an entry or a callback that was never added.
    template <class Owner>
    void Remove(const RewardedVideoId& id, Owner* owner, void (Owner::*member)(bool)) {
        if (auto found = _entries.find(id); found != _entries.end()) {
            found->second->Remove(owner, member);
            DropIfEmpty(found);
        }
    }
    /// Removes every callback of the owner under the id.
    void Remove(const RewardedVideoId& id, const void* owner);

    /// Whether some living callback waits for the id.
    bool Has(const RewardedVideoId& id) const;
    /// Calls the id's callbacks with the outcome; false when there were none.
    bool Report(const RewardedVideoId& id, bool success);

private:
    using Entries = std::unordered_map<RewardedVideoId, std::shared_ptr<Event<bool>>, RewardedVideoId::Hash>;

    Event<bool>& Entry(const RewardedVideoId& id);
    void DropIfEmpty(Entries::iterator entry);

    // Shared, so that an entry dropped by one of its own callbacks lives until its report ends.
    Entries _entries;
};

}  // namespace Advertising

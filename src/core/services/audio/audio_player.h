#pragma once

#include "core/services/audio/audio_manager.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

/// The base of the feature sound players: each subscribes to its feature's events and plays authored sounds through
/// `Audio::AudioManager`. Sounds a player must stop later are played with itself as the caller; the rest belong to
/// the service. It holds nothing; it names what such a component is and gives the family its one-line handler.
namespace Audio::Components {

class AudioPlayer : public Component {
protected:
    /// Plays `sound` for the service whenever `event` is raised. `sound` is a field of the player, read as the event
    /// comes; an empty one is silent.
    template <class... Args>
    void PlayOn(Event<Args...>& event, const Data::AudioData* const& sound) {
        event.Add(this, [&sound](Args...) {
            if (sound) AudioManager::Play(*sound);
        });
    }
};

}  // namespace Audio::Components

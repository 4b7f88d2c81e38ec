#pragma once

#include "engine/scene/component.h"

/// The base of the feature sound players: each subscribes to its feature's events and plays authored sounds through
/// `Audio::AudioManager`, passing itself as the caller so that it can stop its own sounds. It adds nothing to
/// `Component`; it names what such a component is.
namespace Audio::Components {

class AudioPlayer : public Component {};

}  // namespace Audio::Components

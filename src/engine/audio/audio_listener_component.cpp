/*
 * Passes the position and rotation of the component's object to the current audio device, if there
 * is one.
 */
#include "engine/audio/audio_listener_component.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source_component.h"
#include "engine/scene/object.h"

void AudioListener::Place() {
    if (Audio::AudioDevice* device = AudioSystem::Device())
        device->SetListener(GetTransform().Position(), GetTransform().Rotation());
}

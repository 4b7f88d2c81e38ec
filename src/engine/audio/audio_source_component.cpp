/*
 * Keeps the settings of a sound in the component and mirrors them into an engine source tied to
 * the current device. The component's own fields are the lasting copy: setters store the value
 * first and then forward it, so settings made without a device take effect once there is one.
 * Setters and Play go through Ready, which makes or replaces the engine source; the other calls
 * use just the one that exists.
 */
#include "engine/audio/audio_source_component.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/source.h"
#include "engine/scene/object.h"

// Defined here because the header only declares Audio::Source, and destroying the unique_ptr needs
// the full type.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

// Returns the engine source for the current device, or null without one. A change of device drops
// the old source, and with it the playback position; the new one gets all settings but doesn't
// start.
Audio::Source* AudioSource::Ready() {
    Audio::AudioDevice* device = AudioSystem::Device();
    if (device != _sourceDevice) {
        _source.reset();
        _sourceDevice = device;
        if (device) {
            _source = std::make_unique<Audio::Source>(*device);
            Apply(*_source);
        }
    }
    return _source.get();
}

void AudioSource::Apply(Audio::Source& source) const {
    source.SetClip(_clip);
    source.SetGroup(_group);
    source.SetVolume(_volume);
    source.SetPitch(_pitch);
    source.SetLoop(_loop);
    source.SetSpatialBlend(_spatialBlend);
    source.SetPosition(GetTransform().Position());
}

void AudioSource::SetClip(std::shared_ptr<const Audio::Clip> clip) {
    _clip = std::move(clip);
    if (auto* source = Ready()) source->SetClip(_clip);
}

void AudioSource::SetGroup(std::string group) {
    _group = std::move(group);
    if (auto* source = Ready()) source->SetGroup(_group);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (auto* source = Ready()) source->SetVolume(volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (auto* source = Ready()) source->SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (auto* source = Ready()) source->SetLoop(loop);
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = blend;
    if (auto* source = Ready()) source->SetSpatialBlend(blend);
}

void AudioSource::Play() {
    if (auto* source = Ready()) {
        // A flat sound isn't followed by LateUpdate, so the position may be stale by now.
        source->SetPosition(GetTransform().Position());
        source->Play();
    }
}

void AudioSource::Stop() {
    if (_source) _source->Stop();
}

void AudioSource::Pause() {
    if (_source) _source->Pause();
}

void AudioSource::UnPause() {
    if (_source) _source->UnPause();
}

bool AudioSource::IsPlaying() const {
    // After a device change the old source stays until Ready next runs; comparing devices keeps it
    // from answering.
    return _source && _sourceDevice == AudioSystem::Device() && _source->IsPlaying();
}

bool AudioSource::IsPaused() const { return _source && _sourceDevice == AudioSystem::Device() && _source->IsPaused(); }

float AudioSource::Time() const { return _source && _sourceDevice == AudioSystem::Device() ? _source->Time() : 0.f; }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
    if (_source && _spatialBlend > 0.f) _source->SetPosition(GetTransform().Position());
}

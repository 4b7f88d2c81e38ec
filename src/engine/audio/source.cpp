/*
 * Holds one sound's settings and forwards every action to the device while there is one. Setters
 * store the limited value first and then call Apply, which lets the device read the new state from
 * the source itself. With a null _device the settings still change and the queries report nothing
 * playing.
 */
#include "engine/audio/source.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/audio_device.h"

namespace Audio {

Source::Source(AudioDevice& device) : _device(&device) { device._sources.insert(this); }

Source::~Source() {
    if (!_device) return;
    Stop();
    _device->_sources.erase(this);
}

void Source::SetClip(std::shared_ptr<const Clip> clip) {
    // Stopping comes first, while the old clip is still held.
    Stop();
    _clip = std::move(clip);
}

void Source::SetGroup(std::string group) {
    // Checked before the assignment, so a throw leaves the old group in place.
    if (_device && !_device->GetMixer().HasGroup(group))
        throw std::out_of_range(fmt::format("The mixer has no group '{}'", group));
    _group = std::move(group);
    Apply();
}

void Source::SetVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.f) : 0;  // NaN too
    Apply();
}

void Source::SetPitch(float pitch) {
    // NaN fails the comparison and becomes 0.01.
    _pitch = pitch > 0.01f ? std::min(pitch, 10.f) : 0.01f;
    Apply();
}

void Source::SetLoop(bool loop) {
    _loop = loop;
    Apply();
}

void Source::SetSpatialBlend(float blend) {
    _spatialBlend = blend > 0 ? std::min(blend, 1.f) : 0;
    Apply();
}

void Source::SetPosition(glm::vec3 position) {
    _position = position;
    Apply();
}

void Source::Play() {
    if (_device) _device->Play(*this);
}

void Source::Stop() {
    if (_device) _device->Stop(*this);
}

void Source::Pause() {
    if (_device) _device->SetPaused(*this, true);
}

void Source::UnPause() {
    if (_device) _device->SetPaused(*this, false);
}

bool Source::IsPlaying() const { return _device && _device->IsPlaying(*this); }
bool Source::IsPaused() const { return _device && _device->IsPaused(*this); }
float Source::Time() const { return _device ? _device->Time(*this) : 0; }

void Source::Apply() {
    if (_device) _device->Apply(*this);
}

}  // namespace Audio

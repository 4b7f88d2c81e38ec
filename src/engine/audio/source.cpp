#include "engine/audio/source.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/audio_device.h"

namespace Audio {

Source::Source(AudioDevice& device) : _device(&device) {}

Source::~Source() { Stop(); }

void Source::SetClip(std::shared_ptr<const Clip> clip) {
    Stop();
    _clip = std::move(clip);
}

void Source::SetGroup(std::string group) {
    if (!_device->GetMixer().HasGroup(group))
        throw std::out_of_range(fmt::format("The mixer has no group '{}'", group));
    _group = std::move(group);
    _device->Apply(*this);
}

void Source::SetVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.f) : 0;  // NaN too
    _device->Apply(*this);
}

void Source::SetPitch(float pitch) {
    _pitch = pitch > 0.01f ? std::min(pitch, 10.f) : 0.01f;
    _device->Apply(*this);
}

void Source::SetLoop(bool loop) {
    _loop = loop;
    _device->Apply(*this);
}

void Source::SetSpatialBlend(float blend) {
    _spatialBlend = blend > 0 ? std::min(blend, 1.f) : 0;
    _device->Apply(*this);
}

void Source::SetPosition(glm::vec3 position) {
    _position = position;
    _device->Apply(*this);
}

void Source::Play() { _device->Play(*this); }
void Source::Stop() { _device->Stop(*this); }
void Source::Pause() { _device->SetPaused(*this, true); }
void Source::UnPause() { _device->SetPaused(*this, false); }
bool Source::IsPlaying() const { return _device->IsPlaying(*this); }
bool Source::IsPaused() const { return _device->IsPaused(*this); }
float Source::Time() const { return _device->Time(*this); }

}  // namespace Audio

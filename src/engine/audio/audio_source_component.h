#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Audio {
class AudioDevice;
class Clip;
class Source;
}  // namespace Audio

/// Where the components find the sound output. Whoever owns the device sets it when the device opens and clears it
/// before the device closes; with none, sources stay quiet and report not playing.
class AudioSystem {
public:
    static Audio::AudioDevice* Device() { return _device; }
    static void SetDevice(Audio::AudioDevice* device) { _device = device; }

private:
    static inline Audio::AudioDevice* _device = nullptr;
};

/// Plays a clip from its object through the mixer group `Group()`. With a spatial blend above 0 the sound is heard
/// from the object's position, followed every frame. Changes reach a playing sound at once. `playOnAwake` starts it
/// each time the component becomes active and enabled; becoming inactive or disabled stops it.
///
/// The engine source is made on first need from `AudioSystem::Device()`, and made again if the device changes.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    bool playOnAwake = false;

    const std::shared_ptr<const Audio::Clip>& Clip() const { return _clip; }
    /// A new clip stops what is playing.
    void SetClip(std::shared_ptr<const Audio::Clip> clip);
    const std::string& Group() const { return _group; }
    /// A mixer group; an unknown one throws std::out_of_range when it reaches the device.
    void SetGroup(std::string group);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// 0 flat, 1 placed at the object.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip, or 0 when not playing.
    float Time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Audio::Source* Ready();
    void Apply(Audio::Source& source) const;

    std::shared_ptr<const Audio::Clip> _clip;
    std::string _group = "Sfx";
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _loop = false;
    float _spatialBlend = 0.f;

    std::unique_ptr<Audio::Source> _source;
    Audio::AudioDevice* _sourceDevice = nullptr;
};

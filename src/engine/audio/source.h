#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Audio {

class AudioDevice;
class Clip;

/// One playable sound: a clip and how to play it. It borrows one of the device's voices from Play until the sound
/// ends, is stopped or the voice is needed for a newer sound when all are busy. Changes to volume, pitch, loop,
/// group and position reach a playing sound at once; a new clip stops it. Destroying the source stops it; once its
/// device has closed it keeps its settings and plays nothing.
class Source {
public:
    explicit Source(AudioDevice& device);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    const std::shared_ptr<const Clip>& GetClip() const { return _clip; }
    void SetClip(std::shared_ptr<const Clip> clip);

    /// A mixer group; an unknown one throws std::out_of_range.
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group);

    /// Linear, 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A factor on speed and frequency together, 0.01 to 10.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// 0 plays flat, as a voice-over or a button; 1 places the sound at Position(), heard from the listener.
    /// Only mono clips can be placed; stereo ones always play flat.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    glm::vec3 Position() const { return _position; }
    void SetPosition(glm::vec3 position);

    /// Starts the clip from its beginning; a source without a clip stays quiet and reports not playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Sounding now; a paused sound is not playing.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip, or 0 when not playing.
    float Time() const;

private:
    friend class AudioDevice;

    void Apply();

    AudioDevice* _device;
    std::shared_ptr<const Clip> _clip;
    std::string _group = "Sfx";
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    float _spatialBlend = 0;
    glm::vec3 _position{};
    mutable int _voice = -1;
};

}  // namespace Audio

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/mixer.h"

/// The sound output: a device, its mixer and a fixed pool of voices that sources borrow while they play. Without a
/// usable device it runs silent: clips load, sources play and report playing for as long as their sound would
/// last (as told by Update), and nothing is heard; opening says so in one log line. Sources left when the device
/// closes fall quiet and play no more. Main thread only.
namespace Audio {

class Clip;
class Source;

class AudioDevice {
public:
    static constexpr int DefaultVoices = 32;

    /// Opens the named output, or the system's default when `name` is empty. Never fails: see above.
    static std::unique_ptr<AudioDevice> Open(std::string_view name = {}, int voices = DefaultVoices);
    /// An output that goes nowhere but into Render, for tests and offline mixing. Throws when the library can't.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 48000, int voices = DefaultVoices);
    static std::unique_ptr<AudioDevice> OpenSilent(int voices = DefaultVoices);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const;
    Mixer& GetMixer() { return _mixer; }
    int VoiceCount() const { return static_cast<int>(_voices.size()); }
    int FreeVoices();

    /// Where the player hears from; positioned sources are heard relative to it.
    void SetListener(glm::vec3 position, glm::quat rotation);

    /// Once a frame, with unscaled seconds: frees the voices of finished sounds; a silent device also moves its
    /// sounds on by this much.
    void Update(float seconds);

    /// Mixes the next `frames` sample frames of a loopback device, as interleaved stereo floats.
    std::vector<float> Render(int frames);
    int SampleRate() const { return _sampleRate; }

private:
    friend class Source;
    struct Native;
    struct Voice {
        unsigned source = 0;
        Source* owner = nullptr;
        std::uint64_t order = 0;
        float time = 0;  ///< Seconds into the clip, on a silent device.
        bool paused = false;
        bool flat = false;  ///< Bound to a buffer that goes straight to the speakers.
    };
    struct Buffer {
        std::weak_ptr<const Clip> clip;
        unsigned name = 0;
    };

    AudioDevice(std::unique_ptr<Native> native, int voices, int sampleRate);
    /// Makes the device's context current; none when there is no device or it refuses.
    static std::unique_ptr<Native> Connect(void* device, const int* attributes, bool loopback);

    void Play(Source& source);
    void Stop(const Source& source);
    void SetPaused(const Source& source, bool paused);
    bool IsPlaying(const Source& source);
    bool IsPaused(const Source& source);
    float Time(const Source& source);
    void Apply(const Source& source);

    Voice* VoiceOf(const Source& source);
    bool HasFinished(const Voice& voice) const;
    Voice& Acquire();
    void Free(Voice& voice);
    void ApplyTo(Voice& voice);
    void Bind(Voice& voice, bool flat);
    void Rebind(Voice& voice, bool flat);
    unsigned BufferFor(const std::shared_ptr<const Clip>& clip, bool flat);
    void DropUnusedBuffers();
    void MakeCurrent() const;

    std::unique_ptr<Native> _native;
    Mixer _mixer;
    std::vector<Voice> _voices;
    std::unordered_set<Source*> _sources;
    std::map<std::pair<const Clip*, bool>, Buffer> _buffers;  ///< by clip, and whether it plays flat
    std::uint64_t _plays = 0;
    int _sampleRate;
    glm::vec3 _listenerPosition{};
    glm::quat _listenerRotation{1, 0, 0, 0};
};

}  // namespace Audio

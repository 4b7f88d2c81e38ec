#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A sound decoded into memory: 16-bit samples, one or two channels interleaved. Clips load whether or not there is
/// an audio device, are shared by the sources that play them and never change once made. A bad file throws.
namespace Audio {

class Clip {
public:
    /// Reads a RIFF WAV file of 8-, 16-, 24- or 32-bit integer or 32-bit float PCM, mono or stereo.
    static std::shared_ptr<const Clip> Load(const std::filesystem::path& path);
    /// `Load` on a worker thread, begun at once; the result's `get` waits for it and throws what `Load` would.
    static std::shared_future<std::shared_ptr<const Clip>> LoadAhead(const std::filesystem::path& path);
    static std::shared_ptr<const Clip> FromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                                   int sampleRate);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    float Duration() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
    std::span<const std::int16_t> Samples() const { return _samples; }

private:
    Clip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels;
    int _sampleRate;
};

}  // namespace Audio

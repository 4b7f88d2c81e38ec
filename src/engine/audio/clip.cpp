/*
 * Builds immutable clips from samples in memory or from WAV files, at once or on a worker thread.
 * Every route ends in FromSamples and so in the constructor, whose checks therefore hold for each
 * clip.
 */
#include "engine/audio/clip.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/wav_decoder.h"
#include "engine/tasks/tasks.h"

namespace Audio {

Clip::Clip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(fmt::format("{}: a clip has one or two channels, not {}", _name, channels));
    if (sampleRate < 1000 || sampleRate > 192000)
        throw std::invalid_argument(fmt::format("{}: unusable sample rate {}", _name, sampleRate));
    // The channel check above has to come first, as zero channels would divide by zero here. Five
    // samples in two channels leave one over and are refused.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument(fmt::format("{}: a sample frame is cut short", _name));
}

std::shared_ptr<const Clip> Clip::FromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                              int sampleRate) {
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<const Clip>(new Clip(std::move(name), std::move(samples), channels, sampleRate));
}

std::shared_ptr<const Clip> Clip::Load(const std::filesystem::path& path) {
    Pcm pcm = DecodeWav(path);
    // The clip is named after the file without folder or extension: "sfx/click.wav" becomes
    // "click".
    return FromSamples(path.stem().string(), std::move(pcm.samples), pcm.channels, pcm.sampleRate);
}

std::shared_future<std::shared_ptr<const Clip>> Clip::LoadAhead(const std::filesystem::path& path) {
    // A packaged_task can't be copied, so the submitted job shares it by pointer, which also keeps
    // it alive until it has run. It catches what Load throws and hands it to the future.
    auto load = std::make_shared<std::packaged_task<std::shared_ptr<const Clip>()>>([path] { return Load(path); });
    std::shared_future<std::shared_ptr<const Clip>> clip = load->get_future().share();
    TaskDetail::Submit([load] { (*load)(); });
    return clip;
}

}  // namespace Audio

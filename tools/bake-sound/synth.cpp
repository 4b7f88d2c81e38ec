/*
 * Renders a recipe into one buffer of float samples. Tones lays a layer out as timed tones and
 * RenderTone adds each to the shared mix, which grows as needed. Echo, loop wrap and scaling then
 * work on the whole mix, and their order matters: the echo's tail has to exist before it can be
 * wrapped, and the peak is final only when nothing more is added.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace Bake {
namespace {

struct Tone {
    float start;  ///< Seconds into the layer.
    // Seconds until the release begins; the release sounds on top of this.
    float held;
    float frequency;
};

float BeatSeconds(float tempo) { return 60.f / tempo; }

// At a tempo of 120 a beat is 0.5 s, so a one-beat note with a legato of 0.85 is held for 0.425 s
// and the next starts at 0.5 s. A rest yields no tone and only moves the time on. Without notes
// there is a single tone, and `repeat` has no effect.
std::vector<Tone> Tones(const Layer& layer, float tempo) {
    if (layer.notes.empty()) return {{0, layer.length, layer.frequency}};
    std::vector<Tone> tones;
    float at = 0;
    for (int round = 0; round < layer.repeat; ++round) {
        for (const Note& note : layer.notes) {
            const float seconds = note.beats * BeatSeconds(tempo);
            if (note.frequency > 0) tones.push_back({at, seconds * layer.legato, note.frequency});
            at += seconds;
        }
    }
    return tones;
}

// Samples are added to the mix, so one note's release may overlap the next note. Oscillator and
// filter are new for each tone, so a noise layer replays the same noise on every note.
void RenderTone(const Layer& layer, const Tone& tone, float rate, std::vector<float>& mix, std::size_t offset) {
    Oscillator oscillator(layer.wave, layer.seed);
    std::optional<Biquad> filter;
    if (layer.filter) filter.emplace(*layer.filter);
    const float seconds = tone.held + layer.envelope.release;
    const auto samples = static_cast<std::size_t>(seconds * rate);
    if (mix.size() < offset + samples) mix.resize(offset + samples);

    for (std::size_t i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / rate;
        float hertz = tone.frequency;
        if (layer.glide) hertz = Sweep(hertz, layer.glide->to, t / layer.glide->seconds);
        if (layer.vibrato)
            hertz *= std::pow(2.f, layer.vibrato->depth / 12 * std::sin(6.2831853f * layer.vibrato->rate * t));
        float sample = oscillator.Next(hertz, rate);
        if (filter) {
            // The cutoff sweep spans the whole tone, release included, and starts afresh on each
            // note. The glide has its own length and then stays on its target, since Sweep clamps
            // its progress.
            const float cutoff =
                layer.filter->to ? Sweep(layer.filter->cutoff, *layer.filter->to, t / seconds) : layer.filter->cutoff;
            sample = filter->Next(sample, cutoff, rate);
        }
        mix[offset + i] += sample * layer.gain * EnvelopeLevel(layer.envelope, t, tone.held);
    }
}

void AddEcho(const Echo& echo, float rate, std::vector<float>& mix) {
    const auto delay = static_cast<std::size_t>(echo.delay * rate);
    // Ring on until the repeats have fallen 60 dB.
    const int repeats = echo.feedback > 0 ? static_cast<int>(std::ceil(std::log(0.001f) / std::log(echo.feedback))) : 1;
    const std::size_t dry = mix.size();
    // A feedback of 0.3 gives 5.7, rounded up to 6 repeats. The cap matters for high feedback: 0.9
    // would ask for 66.
    mix.resize(dry + delay * static_cast<std::size_t>(std::min(repeats, 20)));
    // Holds the echo alone. Each sample takes the dry mix and the line itself from one delay
    // earlier, so the loop has to run forwards, and the mix stays untouched until the line is
    // complete.
    std::vector<float> line(mix.size());
    for (std::size_t i = delay; i < mix.size(); ++i)
        line[i] = (i - delay < dry ? mix[i - delay] : 0) + line[i - delay] * echo.feedback;
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += line[i] * echo.mix;
}

// The modulo folds a tail longer than the loop as often as needed: with a length of 4, samples 4
// and 8 both land on 0. A mix that is too short is padded with silence.
void Wrap(std::vector<float>& mix, std::size_t length) {
    if (mix.size() < length) mix.resize(length);
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void Normalise(std::vector<float>& mix, float peakDb) {
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    // Silence has no peak to divide by and stays as it is.
    if (peak == 0) return;
    // A peak of -3 dB puts the loudest sample at about 0.708.
    const float scale = std::pow(10.f, peakDb / 20) / peak;
    for (float& sample : mix) sample *= scale;
}

}  // namespace

float LayerSeconds(const Layer& layer, float tempo) {
    float end = 0;
    for (const Tone& tone : Tones(layer, tempo)) end = std::max(end, tone.start + tone.held + layer.envelope.release);
    return end;
}

std::vector<float> Synthesise(const Recipe& recipe) {
    const auto rate = static_cast<float>(recipe.sampleRate);
    std::vector<float> mix;
    for (const Layer& layer : recipe.layers)
        for (const Tone& tone : Tones(layer, recipe.tempo))
            RenderTone(layer, tone, rate, mix, static_cast<std::size_t>((layer.start + tone.start) * rate));
    if (recipe.echo) AddEcho(*recipe.echo, rate, mix);
    if (recipe.loopBeats) Wrap(mix, static_cast<std::size_t>(*recipe.loopBeats * BeatSeconds(recipe.tempo) * rate));
    Normalise(mix, recipe.peakDb);
    return mix;
}

}  // namespace Bake

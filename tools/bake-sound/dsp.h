#pragma once

#include <cstdint>

#include "recipe.h"

/// The building blocks of a voice, each advanced one sample at a time.
namespace Bake {

/// Band-limited where it matters: the square and the saw smooth their jumps, so high notes don't fold back into
/// harsh tones below them.
class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t seed) : _wave(wave), _noise(seed ? seed : 1) {}

    /// The next sample, from -1 to 1, at `hertz` for a rate of `sampleRate`.
    float Next(float hertz, float sampleRate);

private:
    Wave _wave;
    double _phase = 0;
    std::uint32_t _noise;
};

/// Attack, decay, sustain and release around a held gate.
float EnvelopeLevel(const Envelope& envelope, float seconds, float held);

/// A two-pole filter whose cutoff may move from sample to sample.
class Biquad {
public:
    explicit Biquad(const Filter& filter) : _filter(filter) {}

    float Next(float input, float cutoff, float sampleRate);

private:
    void Tune(float cutoff, float sampleRate);

    Filter _filter;
    float _tunedCutoff = -1;
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// Goes evenly in octaves from `from` to `to` as `progress` goes from 0 to 1.
float Sweep(float from, float to, float progress);

}  // namespace Bake

/*
 * Computes waveforms, envelope levels, pitch sweeps and filtering, one sample at a time.
 * Oscillator and Biquad carry state from call to call (phase, noise register, past samples), so
 * each voice needs its own instance and has to ask for its samples in order. EnvelopeLevel and
 * Sweep depend on their arguments alone.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake {
namespace {

// Smooths a jump that falls within one sample of the phase wrap.
double PolyBlep(double phase, double step) {
    // Just after the wrap the correction climbs from -1 to 0: with a step of 0.1, phase 0.05 gives
    // t = 0.5 and a result of -0.25. Just before the wrap, the branch below climbs from 0 to 1.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

float Oscillator::Next(float hertz, float sampleRate) {
    const double step = std::min(0.5, static_cast<double>(hertz) / sampleRate);
    double value = 0;
    switch (_wave) {
        case Wave::Sine: value = std::sin(2 * std::numbers::pi * _phase); break;
        case Wave::Saw: value = 2 * _phase - 1 - PolyBlep(_phase, step); break;
        case Wave::Square:
            // A square jumps twice a cycle, up at the wrap and down at the half, so the second
            // correction is looked up half a cycle along and subtracted.
            value = (_phase < 0.5 ? 1 : -1) + PolyBlep(_phase, step) - PolyBlep(std::fmod(_phase + 0.5, 1.0), step);
            break;
        case Wave::Triangle: value = 4 * std::abs(_phase - 0.5) - 1; break;
        case Wave::Noise:
            // This xorshift register would stay at zero for ever if it started there, which is why
            // the constructor replaces a seed of 0 with 1.
            _noise ^= _noise << 13;
            _noise ^= _noise >> 17;
            _noise ^= _noise << 5;
            value = static_cast<double>(_noise) / 2147483648.0 - 1;
            break;
    }
    _phase += step;
    if (_phase >= 1) _phase -= 1;
    return static_cast<float>(value);
}

float EnvelopeLevel(const Envelope& envelope, float seconds, float held) {
    auto shaped = [](float progress) { return (1 - progress) * (1 - progress); };
    auto holding = [&](float t) {
        if (t < envelope.attack) return t / envelope.attack;
        // With a decay of 0 this test fails for every time that gets past the attack, so the
        // division by the decay is never reached.
        if (t < envelope.attack + envelope.decay)
            return envelope.sustain + (1 - envelope.sustain) * shaped((t - envelope.attack) / envelope.decay);
        return envelope.sustain;
    };
    if (seconds < 0) return 0;
    if (seconds < held) return holding(seconds);
    const float released = (seconds - held) / envelope.release;
    // The release falls from the level reached when the gate closes, not from the sustain. With an
    // attack of 0.1 s and a gate of 0.05 s it starts at 0.5, so a short tone doesn't jump.
    return released >= 1 ? 0 : holding(held) * shaped(released);
}

// Equal steps of progress multiply by equal ratios: halfway from 200 to 800 is 400. Both ends have
// to be above zero.
float Sweep(float from, float to, float progress) { return from * std::pow(to / from, std::clamp(progress, 0.f, 1.f)); }

// The tuned cutoff starts at -1, which makes the threshold below negative, so the first call
// always tunes.
float Biquad::Next(float input, float cutoff, float sampleRate) {
    // Retuning costs a few transcendentals, so small moves of the cutoff reuse the last tuning.
    if (std::abs(cutoff - _tunedCutoff) > _tunedCutoff * 0.002f) Tune(cutoff, sampleRate);
    const float output = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1, _x1 = input, _y2 = _y1, _y1 = output;
    return output;
}

void Biquad::Tune(float cutoff, float sampleRate) {
    // Keeps the cutoff as requested, before the limit on the next line, because Next compares it
    // with later requests.
    _tunedCutoff = cutoff;
    const double omega = 2 * std::numbers::pi * std::min(cutoff, sampleRate * 0.45f) / sampleRate;
    const double alpha = std::sin(omega) / (2 * _filter.resonance);
    const double cosine = std::cos(omega);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (_filter.type) {
        case FilterType::Lowpass: b0 = b2 = (1 - cosine) / 2, b1 = 1 - cosine; break;
        case FilterType::Highpass: b0 = b2 = (1 + cosine) / 2, b1 = -(1 + cosine); break;
        case FilterType::Bandpass: b0 = alpha, b1 = 0, b2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    _b0 = static_cast<float>(b0 / a0), _b1 = static_cast<float>(b1 / a0), _b2 = static_cast<float>(b2 / a0);
    _a1 = static_cast<float>(-2 * cosine / a0), _a2 = static_cast<float>((1 - alpha) / a0);
}

}  // namespace Bake

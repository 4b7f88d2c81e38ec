/*
 * Turns baked 16-bit samples into floats and measures their peak, loudness, pitch and strength at
 * one frequency. ToFloats comes first, since the measures read float spans and keep no state
 * between calls.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

/// Measures of a baked sound, over samples from -1 to 1.
namespace SoundMeasures {

inline std::vector<float> ToFloats(std::span<const std::int16_t> samples) {
    std::vector<float> floats;
    for (auto sample : samples) floats.push_back(static_cast<float>(sample) / 32767.f);
    return floats;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline float Rms(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

inline float Frequency(std::span<const float> samples, float rate) {
    int rises = 0;
    // One rise is counted per cycle, when a sample below zero is followed by one at or above it:
    // 440 rises in 44100 samples at a rate of 44100 give 440 Hz.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * rate / static_cast<float>(samples.size());
}

/// The amplitude of one frequency in the samples (Goertzel).
inline float Magnitude(std::span<const float> samples, float hertz, float rate) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
    double previous = 0, before = 0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - before;
        before = previous;
        previous = current;
    }
    const double power = previous * previous + before * before - coefficient * previous * before;
    // Scaled by 2 / N, so a sine of amplitude 1 over whole cycles reads about 1. Rounding can
    // leave the power just below zero, hence the clamp before the root.
    return static_cast<float>(2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size()));
}

}  // namespace SoundMeasures

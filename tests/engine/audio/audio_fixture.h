/*
 * Gives the audio tests a device that mixes into memory, tones to play on it and ways to measure
 * what comes out. Sine makes a clip, Render pulls the next stretch of the mix, and Rms and
 * Frequency judge it. Each Render moves the mix forward, so two calls in a row hear different
 * moments, even when they ask for different channels.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip.h"
#include "engine/audio/source.h"

/// Renders the mix into memory. Whatever a test opens, the library is told to use no sound card.
class LoopbackAudio : public testing::Test {
protected:
    static constexpr int Rate = 48000;

    static void SetUpTestSuite() {
        // Set before the first fixture object exists, because the library reads its environment
        // when it starts up; the last argument replaces values already there.
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ALSOFT_CONF", "/dev/null", 1);
    }

    // Amplitude runs from 0 to 1, where 1 reaches 32767, the top of the sample range. The phase is
    // worked out afresh from the frame index, so no rounding error builds up, and the same value
    // goes to each channel.
    static std::shared_ptr<const Audio::Clip> Sine(float hertz, float amplitude, float seconds, int channels = 2) {
        const auto frames = static_cast<std::size_t>(seconds * Rate);
        std::vector<std::int16_t> samples;
        for (std::size_t i = 0; i < frames; ++i) {
            const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / Rate;
            const auto value = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(phase)));
            for (int c = 0; c < channels; ++c) samples.push_back(value);
        }
        return Audio::Clip::FromSamples("sine", std::move(samples), channels, Rate);
    }

    /// One channel of the next `seconds` of the mix.
    std::vector<float> Render(float seconds, int channel = 0) {
        const auto stereo = device->Render(static_cast<int>(seconds * Rate));
        std::vector<float> one;
        // The mix is interleaved left and right, so channel 0 starts at index 0, channel 1 at
        // index 1, and both step by two.
        for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) one.push_back(stereo[i]);
        return one;
    }

    static float Rms(std::span<const float> samples) {
        double sum = 0;
        for (float sample : samples) sum += double(sample) * sample;
        return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }

    /// The frequency of a steady tone, from how often it rises through zero.
    static float Frequency(std::span<const float> samples) {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        // Rises per second: 88 rises in 9600 samples give 88 * 48000 / 9600 = 440 Hz. One rise
        // more or less shifts that by 5 Hz, so short stretches need a wider tolerance. The span
        // must not be empty.
        return static_cast<float>(rises) * Rate / static_cast<float>(samples.size());
    }

    std::unique_ptr<Audio::AudioDevice> device = Audio::AudioDevice::OpenLoopback(Rate, 4);
};

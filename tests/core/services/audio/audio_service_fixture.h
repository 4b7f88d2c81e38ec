#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "core/saves/save_fixture.h"
#include "core/saves/settings_volume_store.h"
#include "core/services/audio/audio_data.h"
#include "core/services/audio/audio_emitter.h"
#include "core/services/audio/audio_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source_component.h"
#include "engine/audio/clip.h"
#include "engine/scene/object.h"

/// A game world with the save store and the audio service, playing into a loopback mix, so what the service does
/// can be heard. `Restart` ends the world and wakes a new one on the same save folder and device.
class AudioServiceTest : public SaveStoreTest {
protected:
    static constexpr int Rate = 48000;
    static constexpr float Amplitude = 0.4f;
    static inline const float SineRms = Amplitude / std::numbers::sqrt2_v<float>;

    static void SetUpTestSuite() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ALSOFT_CONF", "/dev/null", 1);
    }

    void SetUp() override {
        SaveStoreTest::SetUp();
        device = Audio::AudioDevice::OpenLoopback(Rate, 16);
        AudioSystem::SetDevice(device.get());
        Audio::AudioManager::SetVolumeStore(SettingsVolumes());
        WakeWithAudio();
    }
    void TearDown() override {
        SaveStoreTest::TearDown();
        AudioSystem::SetDevice(nullptr);
        Audio::AudioManager::SetVolumeStore({});
    }

    /// The game's wiring: the volumes live in the settings section of whichever store is awake.
    static Audio::VolumeStore SettingsVolumes() { return SettingsVolumeStore(); }

    Audio::AudioManager& WakeWithAudio() {
        Wake();
        world->Build([] { Object::Create("AudioManager").Add<Audio::AudioManager>(); });
        RunFrame();  // the service starts
        return Service();
    }
    Audio::AudioManager& RestartWithAudio() {
        world.reset();
        return WakeWithAudio();
    }
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)); ++i) RunFrame();
    }
    static Audio::AudioManager& Service() { return *Audio::AudioManager::Instance(); }

    /// A steady tone routed to `group`.
    static std::unique_ptr<Audio::Data::AudioData> Tone(float seconds, std::string group = "Sfx", bool loop = false) {
        auto data = std::make_unique<Audio::Data::AudioData>();
        data->mixer = std::move(group);
        data->loop = loop;
        const auto frames = static_cast<std::size_t>(seconds * Rate);
        std::vector<std::int16_t> samples(frames);
        for (std::size_t i = 0; i < frames; ++i)
            samples[i] = static_cast<std::int16_t>(
                std::lround(Amplitude * 32767 * std::sin(2 * std::numbers::pi * 440 * double(i) / Rate)));
        data->SetAudioClip(Audio::Clip::FromSamples("tone", std::move(samples), 1, Rate));
        return data;
    }

    /// The left channel of the next `seconds` of the mix.
    std::vector<float> Render(float seconds) {
        const auto stereo = device->Render(static_cast<int>(seconds * Rate));
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }
    static float Rms(std::span<const float> samples) {
        double sum = 0;
        for (float sample : samples) sum += double(sample) * sample;
        return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / double(samples.size())));
    }
    static float Frequency(std::span<const float> samples) {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return static_cast<float>(rises) * Rate / static_cast<float>(samples.size());
    }

    int Playing(const Component* caller) const {
        const auto* list = Service().EmittersOf(caller);
        return list ? static_cast<int>(list->size()) : -1;
    }
    int InPool() const { return Service().Pool().CountInactive(); }

    std::unique_ptr<Audio::AudioDevice> device;
};

/*
 * Follows a group's volume along its whole path: the stored setting, the mixer level in decibels
 * and the heard loudness, with the settings slider as another way in. SetVolume changes both the
 * store and the mixer, whereas a tween moves the mixer level alone and needs frames to run. The
 * mixer belongs to the device, which outlives a restart of the world, while the settings are
 * looked up afresh through the current store.
 */
#include "audio_service_fixture.h"
#include "core/services/audio/volume_slider.h"
#include "engine/ui/controls.h"

namespace {

using Audio::AudioManager;

// Halving an amplitude is 20 * log10(0.5) = -6.0206 dB, so a quarter is twice this value.
constexpr float HalfDb = -6.0206f;

class AudioVolumeTest : public AudioServiceTest {
protected:
    Audio::Mixer& Mixer() { return device->GetMixer(); }
    SettingsSave& Settings() { return SaveLoadManager::Instance().settingsSave; }
};

TEST_F(AudioVolumeTest, AGroupsStoredVolumeScalesItsSoundsAndComesBackAfterARestart) {
    auto sound = Tone(3);
    AudioManager::SetVolume("Sfx", 0.5f);
    EXPECT_FLOAT_EQ(Settings().GetVolume("Sfx"), 0.5f);
    EXPECT_NEAR(Mixer().VolumeDb("Sfx"), HalfDb, 1e-3f);
    AudioManager::Play(*sound);
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.3f)), SineRms * 0.5f, SineRms * 0.03f);
    AudioManager::StopAll();
    RunFrame();  // written at the end of the frame

    // The device survives the restart, so its level is put back to 0 dB first. Otherwise the old
    // -6 dB would still be there and prove nothing about loading.
    Mixer().SetVolumeDb("Sfx", 0);
    RestartWithAudio();
    EXPECT_FLOAT_EQ(Settings().GetVolume("Sfx"), 0.5f);
    EXPECT_NEAR(Mixer().VolumeDb("Sfx"), HalfDb, 1e-3f);
    EXPECT_FLOAT_EQ(Mixer().VolumeDb("Music"), 0) << "a group with no stored volume keeps its level";
}

TEST_F(AudioVolumeTest, AVolumeTweenMovesOnlyTheMixerLevelAndHoldsTheMultiplierToOne) {
    AudioManager::SetVolume("Music", 0.5f);
    struct Case {
        float multiplier;
        float db;
    };
    // The multiplier is held to 1 before it scales the stored 0.5: 2 gives 0.5 (-6 dB), 0.5 gives
    // 0.25 (-12 dB), and 0 gives the silent level instead of minus infinity.
    for (const Case& test : {Case{2.f, HalfDb}, Case{0.5f, 2 * HalfDb}, Case{0.f, Audio::Mixer::SilentDb}}) {
        AudioManager::SetVolumeTween("Music", test.multiplier, 1);
        RunSeconds(0.5f);
        const float between = Mixer().VolumeDb("Music");
        RunSeconds(0.6f);
        EXPECT_NEAR(Mixer().VolumeDb("Music"), test.db, 1e-3f) << test.multiplier;
        EXPECT_FLOAT_EQ(Settings().GetVolume("Music"), 0.5f);
        EXPECT_TRUE(std::isfinite(between));
    }
}

TEST_F(AudioVolumeTest, ANewTweenOfAGroupReplacesTheRunningOne) {
    AudioManager::SetVolumeTween("Music", 0.1f, 1);
    RunSeconds(0.2f);
    AudioManager::SetVolumeTween("Music", 1.f, 0.5f);
    // The first tween would have ended 0.8 s from here, after the second one's 0.5 s. Had it
    // survived, it would have had the last word and left the group near -20 dB.
    RunSeconds(1.5f);
    EXPECT_NEAR(Mixer().VolumeDb("Music"), 0, 1e-3f);
}

TEST_F(AudioVolumeTest, TheSettingsSliderShowsTheStoredVolumeAndStoresEveryChange) {
    Object& row = Object::Create("MusicVolume");
    auto& slider = row.Add<Slider>();
    auto& volume = row.Add<Audio::Components::VolumeSlider>();
    volume.mixer = "Music";
    RunFrame();
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    EXPECT_FLOAT_EQ(slider.minValue, Audio::Components::VolumeSlider::Lowest);
    ASSERT_NE(Settings().Mixers().TryGet("Music"), nullptr) << "showing it stored the default";
    EXPECT_FLOAT_EQ(*Settings().Mixers().TryGet("Music"), 1);

    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(Settings().GetVolume("Music"), 0.25f);
    EXPECT_NEAR(Mixer().VolumeDb("Music"), 2 * HalfDb, 1e-3f);

    slider.SetValue(0);
    EXPECT_NEAR(Mixer().VolumeDb("Music"), Audio::Mixer::SilentDb, 1e-3f) << "its lowest end is -80 dB";
}

TEST_F(AudioVolumeTest, TheSliderOfAGroupStoredAtZeroShowsItsLowestEnd) {
    AudioManager::SetVolume("UI", 0);
    Object& row = Object::Create("UiVolume");
    auto& slider = row.Add<Slider>();
    row.Add<Audio::Components::VolumeSlider>().mixer = "UI";
    RunFrame();
    // The stored 0 lies below the slider's range, so the slider shows its minimum. Writing that
    // shown value back would replace the stored 0.
    EXPECT_FLOAT_EQ(slider.Value(), Audio::Components::VolumeSlider::Lowest);
    EXPECT_FLOAT_EQ(Settings().GetVolume("UI"), 0) << "showing it changes nothing";
}

}  // namespace

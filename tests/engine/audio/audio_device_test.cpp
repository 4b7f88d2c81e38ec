/*
 * Plays generated tones through an audio device and measures level, pitch and position in the
 * rendered mix. Sound time moves in two ways: on the loopback device by rendering, on a silent one
 * by Update. A short render often comes before a measurement, because a changed gain or position
 * is smoothed and the first samples still carry the old one. The fixture's device has four voices,
 * which the tests on voice sharing count on.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_fixture.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace Audio {
namespace {

// The level of the tones below at full volume, about 0.354; levels are compared with it so that
// the expected numbers read as plain gains.
constexpr float SineRms = 0.5f / std::numbers::sqrt2_v<float>;

class PitchCases : public LoopbackAudio, public testing::WithParamInterface<float> {};

TEST_P(PitchCases, PlayAtTheirLevelAndPitchForTheirLength) {
    const float pitch = GetParam();
    Source source(*device);
    source.SetClip(Sine(440, 0.5f, 1));
    source.SetPitch(pitch);
    source.Play();

    // Higher pitch shortens the sound: at 2 the one-second clip lasts 0.5 s, so 0.45 s are
    // rendered and it is still playing. Time counts in clip seconds, hence 0.45 * 2 = 0.9.
    const float playing = 0.9f / pitch;
    const auto sound = Render(playing);
    EXPECT_NEAR(Rms(sound), SineRms, SineRms * 0.02f);
    EXPECT_NEAR(Frequency(sound), 440 * pitch, 3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), playing * pitch, 0.03f);

    // Brings the total to 1.1 clip lengths, past the end whatever the pitch, after which the mix
    // must be exactly zero.
    Render(0.2f / pitch);
    EXPECT_EQ(Rms(Render(0.1f)), 0);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(LoopbackAudio, PitchCases, testing::Values(0.5f, 1.f, 2.f));

// The expected number is a ratio to the full-volume level, not a level itself.
struct Level {
    float volume, groupDb, masterDb, expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Level;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Level& level, std::ostream* out) {
    *out << level.volume << " at " << level.groupDb << " dB under " << level.masterDb << " dB";
}

class LevelCases : public LoopbackAudio, public testing::WithParamInterface<Level> {};

TEST_P(LevelCases, VolumeAndGroupDecibelsScaleTheSound) {
    const Level& level = GetParam();
    device->GetMixer().SetVolumeDb("Sfx", level.groupDb);
    device->GetMixer().SetVolumeDb("Master", level.masterDb);
    Source source(*device);
    source.SetClip(Sine(440, 0.5f, 1));
    source.SetVolume(level.volume);
    source.Play();
    EXPECT_NEAR(Rms(Render(0.5f)) / SineRms, level.expected, 0.01f);
}

// A gain is 10^(dB / 20), so -6.0206 dB halves the sound, and the decibels of group and master add
// up: twice that leaves 0.25. Volume multiplies on top, 0.5 * 10^(-20 / 20) = 0.05. At -80 dB the
// gain is 0.0001, which the tolerance takes as silence, and minus infinity must come out as zero
// too.
INSTANTIATE_TEST_SUITE_P(LoopbackAudio, LevelCases,
                         testing::Values(Level{1, 0, 0, 1}, Level{0.5f, 0, 0, 0.5f}, Level{1, -6.0206f, 0, 0.5f},
                                         Level{1, -6.0206f, -6.0206f, 0.25f}, Level{0.5f, -20, 0, 0.05f},
                                         Level{1, -80, 0, 0}, Level{1, -INFINITY, 0, 0}, Level{1, 0, -90, 0}));

TEST_F(LoopbackAudio, AGroupChangeReachesSoundsAlreadyPlaying) {
    Source music(*device), tap(*device);
    music.SetClip(Sine(220, 0.5f, 1));
    music.SetGroup("Music");
    tap.SetClip(Sine(880, 0.5f, 1));
    tap.SetGroup("UI");
    music.Play();
    EXPECT_NEAR(Rms(Render(0.2f)) / SineRms, 1, 0.02f);

    device->GetMixer().SetVolumeDb("Music", -6.0206f);
    // Discarded, so that the measurement starts after the change of gain has been smoothed in.
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f)) / SineRms, 0.5f, 0.01f);
    tap.Play();
    // The tap at full level and the music at half give 1.25 times the power of one sine.
    EXPECT_NEAR(Rms(Render(0.2f)) / SineRms, std::sqrt(1.25f), 0.02f);
    EXPECT_THROW(music.SetGroup("Voices"), std::out_of_range);
}

TEST_F(LoopbackAudio, ALoopRepeatsUntilStopped) {
    Source source(*device);
    // A tenth of a second holds exactly 50 cycles of 500 Hz, so the tone runs on without a jump at
    // the seam and level and frequency can be measured across it.
    source.SetClip(Sine(500, 0.5f, 0.1f));
    source.SetLoop(true);
    source.Play();
    Render(0.45f);
    const auto later = Render(0.2f);
    EXPECT_NEAR(Rms(later), SineRms, SineRms * 0.02f);
    EXPECT_NEAR(Frequency(later), 500, 6);
    device->Update(0.016f);
    EXPECT_TRUE(source.IsPlaying());
    // Although 0.65 s have been rendered, the time stays within one pass of the 0.1 s clip.
    EXPECT_LT(source.Time(), 0.1f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Rms(Render(0.1f)), 0);
}

TEST_F(LoopbackAudio, APausedSoundHoldsItsPlace) {
    Source source(*device);
    source.SetClip(Sine(440, 0.5f, 1));
    source.Play();
    Render(0.3f);
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Rms(Render(0.3f)), 0);
    // Neither rendering nor Update may move a paused sound; if either did, the time below would be
    // 0.6 s or more instead of 0.3.
    device->Update(0.3f);
    source.UnPause();
    EXPECT_NEAR(source.Time(), 0.3f, 0.02f);
    EXPECT_NEAR(Rms(Render(0.3f)), SineRms, SineRms * 0.02f);
}

TEST_F(LoopbackAudio, AFlatMonoSoundPlaysInBothChannelsAtItsLevelAndAPlacedOneToItsSide) {
    Source source(*device);
    source.SetClip(Sine(440, 0.5f, 3, 1));
    source.Play();
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f, 0)), SineRms, SineRms * 0.02f);
    EXPECT_NEAR(Rms(Render(0.2f, 1)), SineRms, SineRms * 0.02f);

    source.SetSpatialBlend(1);
    source.SetPosition({8, 0, 5});  // to the listener's right
    Render(0.05f);
    EXPECT_GT(Rms(Render(0.2f, 1)), 2 * Rms(Render(0.2f, 0)));

    // Half a turn about the vertical axis swaps the sides, so a sound that has not moved is now
    // louder on the left.
    device->SetListener({}, glm::angleAxis(glm::radians(180.f), glm::vec3{0, 1, 0}));  // turned round
    Render(0.05f);
    EXPECT_GT(Rms(Render(0.2f, 0)), 2 * Rms(Render(0.2f, 1)));

    // Back to flat, the sound goes on from where it was.
    const float time = source.Time();
    source.SetSpatialBlend(0);
    EXPECT_NEAR(source.Time(), time, 0.01f);
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f, 1)), SineRms, SineRms * 0.02f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(LoopbackAudio, WhenEveryVoiceIsBusyTheOldestSoundMakesWay) {
    const auto clip = Sine(440, 0.1f, 2);
    std::vector<std::unique_ptr<Source>> sources;
    // One source more than the fixture's device has voices.
    for (int i = 0; i < 5; ++i) {
        sources.push_back(std::make_unique<Source>(*device));
        sources.back()->SetClip(clip);
    }
    sources[0]->SetLoop(true);
    for (auto& source : sources) source->Play();

    // Four voices: the fifth sound took the oldest voice that does not loop.
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->IsPlaying());
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(sources[static_cast<std::size_t>(i)]->IsPlaying());
    EXPECT_EQ(device->FreeVoices(), 0);

    // Sources 0, 2, 3 and 4 hold the four voices; destroying one of them must hand its voice back.
    sources[3].reset();
    EXPECT_EQ(device->FreeVoices(), 1);
}

TEST_F(LoopbackAudio, ABakedSoundPlaysThroughTheMixAtItsOwnLevel) {
    const auto clip = Clip::Load(BakedAssetsPath() / "sounds" / "rewards" / "coin_gain.wav");
    std::vector<float> original;
    // Scaled by the same 32767 the fixture uses, so that both levels are on the range from -1 to
    // 1.
    for (auto sample : clip->Samples()) original.push_back(sample / 32767.f);
    Source source(*device);
    source.SetClip(clip);
    source.SetGroup("UI");
    source.Play();

    // Resampled from the file's rate to the device's, a mono sound comes out in both channels at its own level.
    const auto left = Render(clip->Duration());
    EXPECT_NEAR(Rms(left) / Rms(original), 1, 0.05f);
    // Rendering goes a little past the end so that the last resampled frames are out before the
    // source is expected to have stopped.
    Render(0.05f);
    device->Update(0.016f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(LoopbackAudio, ASourceOutlivingItsDeviceFallsQuiet) {
    Source source(*device);
    source.SetClip(Sine(440, 0.5f, 1));
    source.Play();
    // The device goes first while the source still has a sound on it. Later calls must not reach
    // for the lost device, yet settings are still stored and can be read back.
    device.reset();
    EXPECT_FALSE(source.IsPlaying());
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_EQ(source.Volume(), 0.5f);
}

TEST_F(LoopbackAudio, ASourceWithoutAClipStaysQuiet) {
    Source source(*device);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Play without a clip must not take a voice, or empty sources would crowd out real sounds.
    EXPECT_EQ(device->FreeVoices(), 4);
}

TEST_F(LoopbackAudio, WithoutADeviceSoundsPlaySilentlyForTheirLength) {
    // Has to exist before the device is opened, since opening is what logs the single line about
    // falling back to silence.
    LogCapture log;
    const auto silent = AudioDevice::Open("no such output");
    ASSERT_TRUE(silent->IsSilent());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Has("silent"));

    Source once(*silent), looped(*silent);
    once.SetClip(Sine(440, 0.5f, 0.5f));
    once.SetPitch(2);
    looped.SetClip(Sine(440, 0.5f, 0.5f));
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    // With no mix to render, Update alone moves the sounds on. At pitch 2, 0.2 s covers 0.4 s of
    // the half-second clip; the next 0.1 s would make 0.6 and ends it, while the looped one at
    // normal pitch stands at 0.3.
    silent->Update(0.2f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.Time(), 0.4f, 1e-5f);
    silent->Update(0.1f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.3f, 1e-5f);

    looped.Pause();
    silent->Update(1);
    EXPECT_NEAR(looped.Time(), 0.3f, 1e-5f);
    // A silent device has no mix to hand out, so asking for one is a programming error and throws.
    EXPECT_THROW(silent->Render(10), std::logic_error);
}

}  // namespace
}  // namespace Audio

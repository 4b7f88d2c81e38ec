/*
 * Checks that audio components on world objects drive real sources, by listening to the rendered
 * mix. A component finds its device through AudioSystem, which the fixture points at the loopback
 * device for the length of each test. Moving an object changes the sound only after the world has
 * run a frame; rendering then advances the mix and gives the samples to measure.
 */
#include <glm/gtc/quaternion.hpp>

#include "audio_fixture.h"
#include "engine/audio/audio_listener_component.h"
#include "engine/audio/audio_source_component.h"
#include "support/world_fixture.h"

namespace {

constexpr float Amplitude = 0.2f;
// The RMS of a sine is its amplitude over the square root of two, here about 0.141.
const float SineRms = Amplitude / std::sqrt(2.f);

// A world whose components play into a loopback mix.
class AudioComponents : public LoopbackAudio {
protected:
    AudioComponents() { AudioSystem::SetDevice(device.get()); }
    // AudioSystem holds a bare pointer to a device owned by the base class. It is cleared first,
    // then the world and its components go, and the device goes last.
    ~AudioComponents() override { AudioSystem::SetDevice(nullptr); }

    // Must stay above the world, which is constructed from it and has to be destroyed before it.
    VirtualClock clock{UtcTime{}};
    World world{clock};

    AudioSource& Speaker(const char* name, glm::vec3 position = {}) {
        Object& object = Object::Create(name);
        object.transform.SetPosition(position);
        auto& source = object.Add<AudioSource>();
        // One channel, because OpenAL places only mono sounds in space.
        source.SetClip(Sine(440, Amplitude, 3, 1));
        return source;
    }
};

TEST_F(AudioComponents, PlaysOnAwakeThroughItsGroupAndStopsWhenHidden) {
    Object& object = Object::Create("Chime");
    auto& source = object.Add<AudioSource>();
    source.playOnAwake = true;
    source.SetClip(Sine(440, Amplitude, 3, 1));
    EXPECT_FALSE(source.IsPlaying()) << "set up after it woke: nothing yet";

    // Switching the object off and on wakes the source again, this time with its clip and flag in
    // place.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Rms(Render(0.2f)), SineRms, SineRms * 0.03f);

    source.SetGroup("UI");
    device->GetMixer().SetVolumeDb("UI", Audio::GainToDb(0.5f));
    // Group and pitch change while the sound plays: half the gain halves the level, and double
    // pitch lifts 440 Hz to 880.
    source.SetPitch(2);
    Render(0.05f);  // past the library's smoothing of the change
    const auto higher = Render(0.3f);
    EXPECT_NEAR(Rms(higher), SineRms * 0.5f, SineRms * 0.03f);
    EXPECT_NEAR(Frequency(higher), 880, 15);

    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Rms(Render(0.1f)), 1e-4f);
}

TEST_F(AudioComponents, APlacedSoundFollowsItsObjectAroundTheListener) {
    Object& camera = Object::Create("Camera");
    camera.Add<AudioListener>();
    AudioSource& source = Speaker("Coin", {8, 0, 5});
    source.SetSpatialBlend(1);
    source.SetLoop(true);
    source.Play();
    // The frame carries the objects' positions to the source and the listener, and the short
    // render lets the gains settle before measuring.
    world.RunFrame();
    Render(0.05f);
    EXPECT_GT(Rms(Render(0.2f, 1)), 2 * Rms(Render(0.2f, 0))) << "heard on the right";

    source.GetTransform().SetPosition({-8, 0, 5});
    world.RunFrame();
    Render(0.05f);
    EXPECT_GT(Rms(Render(0.2f, 0)), 2 * Rms(Render(0.2f, 1))) << "the sound moved with its object";

    camera.transform.SetEulerAngles({0, 180, 0});
    world.RunFrame();
    Render(0.05f);
    EXPECT_GT(Rms(Render(0.2f, 1)), 2 * Rms(Render(0.2f, 0))) << "the listener turned round with its object";
}

TEST_F(AudioComponents, StaysQuietWithoutADeviceAndPlaysOnceOneComes) {
    AudioSystem::SetDevice(nullptr);
    AudioSource& source = Speaker("Music");
    source.SetVolume(0.5f);
    source.Play();
    // The request is not remembered: once a device exists, Play has to be called again.
    EXPECT_FALSE(source.IsPlaying());
    AudioSystem::SetDevice(device.get());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Rms(Render(0.2f)), SineRms * 0.5f, SineRms * 0.03f) << "settings made before the device count";
}

}  // namespace

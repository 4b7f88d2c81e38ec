/*
 * Plays short 440 Hz tones through the audio service and checks two accounts of the result against
 * each other: what the loopback mix renders, and how many emitters sit in the pool or in a
 * caller's list. Each test starts with a running service and a full pool. Render moves the sound
 * forward and RunFrame lets the service notice what has ended, so a test of a finished sound needs
 * both, in that order. Emitters move between pool and list, so the two counts have to add up to
 * the prewarmed number.
 */
#include <glm/glm.hpp>

#include <algorithm>

#include "audio_service_fixture.h"
#include "core/services/random/random.h"

namespace {

using Audio::AudioManager;

// Has no behaviour, because the service needs a caller just as the key of an emitter list.
// MakeCaller puts each one on a new object, so two callers have two separate lists.
struct Caller : Component {};

class AudioManagerTest : public AudioServiceTest {
protected:
    Caller& MakeCaller() { return Object::Create("Feature").Add<Caller>(); }
};

TEST_F(AudioManagerTest, PlaysAtTheAuthoredLevelAndWithinThePitchRange) {
    auto sound = Tone(3);
    // Equal ends leave one possible level, so the RMS can be predicted, while the pitch range
    // stays open and has to be read back from the emitter.
    sound->volume = {0.5f, 0.5f};
    sound->pitch = {1.5f, 2.f};
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);

    std::vector<float> pitches;
    for (int i = 0; i < 6; ++i) {
        AudioManager::Play(*sound);
        const auto& emitter = *Service().EmittersOf(nullptr)->back();
        pitches.push_back(emitter.audioSource->Pitch());
        // The first 50 ms are thrown away so that the onset stays out of the measurement.
        Render(0.05f);
        const auto heard = Render(0.3f);
        EXPECT_NEAR(Rms(heard), SineRms * 0.5f, SineRms * 0.03f);
        // A pitch of 1.5 should be heard at 660 Hz. Counting rises over 0.3 s resolves about 3.3
        // Hz, well inside the tolerance of 15.
        EXPECT_NEAR(Frequency(heard), 440 * pitches.back(), 15);
        // The 3 s tone is still sounding here, and without the stop the next round would measure
        // two tones at once.
        AudioManager::Stop(*sound);
    }
    for (float pitch : pitches) {
        EXPECT_GE(pitch, 1.5f);
        EXPECT_LE(pitch, 2.f);
    }
    EXPECT_GT(std::ranges::max(pitches) - std::ranges::min(pitches), 0.01f) << "each play draws its own pitch";
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);
}

TEST_F(AudioManagerTest, OverlappingPlaysOfOneCallerUseTwoEmittersAndStopTogether) {
    auto sound = Tone(3);
    auto other = Tone(3);
    Caller& caller = MakeCaller();
    AudioManager::Play(*sound, &caller);
    AudioManager::Play(*sound, &caller);
    AudioManager::Play(*other, &caller);
    EXPECT_EQ(Playing(&caller), 3);
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters - 3);
    Render(0.05f);
    // Equal tones started together add in phase, so the level is three times one tone. The peak is
    // 3 * 0.4 = 1.2, and a mix clipped at 1 would fall below the tolerance.
    EXPECT_NEAR(Rms(Render(0.2f)), SineRms * 3, SineRms * 0.1f);

    AudioManager::Stop(*sound, &caller);
    EXPECT_EQ(Playing(&caller), 1);
    EXPECT_EQ(Service().EmittersOf(&caller)->front()->Data(), other.get());
    Render(0.05f);
    EXPECT_NEAR(Rms(Render(0.2f)), SineRms, SineRms * 0.05f);

    AudioManager::StopAll(&caller);
    EXPECT_EQ(Playing(&caller), 0) << "the list stays, empty";
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);
    EXPECT_EQ(Service().Pool().CountAll(), AudioManager::PrewarmedEmitters) << "no emitter was made for these";
    Render(0.05f);
    EXPECT_LT(Rms(Render(0.1f)), 1e-4f);
}

TEST_F(AudioManagerTest, SoundsWithoutACallerBelongToTheService) {
    auto sound = Tone(3);
    Caller& caller = MakeCaller();
    AudioManager::Play(*sound);
    AudioManager::Play(*sound, &caller);
    EXPECT_EQ(Playing(&Service()), 1);

    // A null caller passed explicitly differs from passing none: this call stops nothing,
    // StopAll() stops every caller's sounds, and Stop(*sound) reaches the service's own list.
    AudioManager::StopAll(nullptr);
    EXPECT_EQ(Playing(nullptr), 1) << "an absent caller stops nothing";
    AudioManager::Stop(*sound, &caller);
    EXPECT_EQ(Playing(nullptr), 1);
    AudioManager::Stop(*sound);
    EXPECT_EQ(Playing(nullptr), 0);
    EXPECT_EQ(Playing(&caller), 0);
}

TEST_F(AudioManagerTest, ASoundThatEndsReturnsItsEmitterAndALoopPlaysUntilStopped) {
    auto blip = Tone(0.1f);
    // 0.1 s holds exactly 44 cycles of 440 Hz, so the loop joins without a jump that would disturb
    // the RMS.
    auto loop = Tone(0.1f, "Music", true);
    Caller& caller = MakeCaller();
    AudioManager::Play(*blip, &caller);
    AudioManager::Play(*loop, &caller);
    // Copied out of the list, because the loop moves from back to front once the blip has left.
    const auto looping = Service().EmittersOf(&caller)->back();

    Render(0.5f);
    RunFrame();
    EXPECT_EQ(Playing(&caller), 1);
    EXPECT_EQ(Service().EmittersOf(&caller)->front(), looping);
    EXPECT_NEAR(Rms(Render(0.3f)), SineRms, SineRms * 0.05f) << "the loop goes round";

    AudioManager::StopAll();
    EXPECT_EQ(Playing(&caller), 0);
    EXPECT_FALSE(looping->GetObject().ActiveSelf());
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);
}

TEST_F(AudioManagerTest, ASoundThatCannotPlayReturnsItsEmitterExactlyOnce) {
    Audio::Data::AudioData noClip;  // what a missing file gives
    auto quiet = Tone(3);
    Caller& first = MakeCaller();
    Caller& second = MakeCaller();
    AudioManager::Play(*quiet, &second);

    // Repeating the failure exposes a double return: the pool would then count more emitters than
    // the one lent to the quiet tone allows.
    for (int round = 0; round < 3; ++round) {
        AudioManager::Play(noClip, &first);  // the first round is this caller's first sound
        AudioManager::Play(noClip, &second);
        AudioManager::Play(noClip);
    }
    // Zero rather than -1 means the list exists, even though this caller's first sound failed.
    EXPECT_EQ(Playing(&first), 0);
    EXPECT_EQ(Playing(&second), 1);
    EXPECT_EQ(Playing(nullptr), 0);
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters - 1);

    EXPECT_NO_THROW(AudioManager::StopAll());
    RunFrame();
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);
    EXPECT_EQ(Service().Pool().CountAll(), AudioManager::PrewarmedEmitters);
}

TEST_F(AudioManagerTest, WithoutADeviceSoundsComeBackAtOnce) {
    auto sound = Tone(3);
    AudioSystem::SetDevice(nullptr);
    AudioManager::Play(*sound);
    EXPECT_EQ(Playing(nullptr), 0);
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);
}

TEST_F(AudioManagerTest, ADestroyedCallersSoundsStillComeBack) {
    auto blip = Tone(0.1f);
    auto loop = Tone(0.1f, "Sfx", true);
    Caller& caller = MakeCaller();
    AudioManager::Play(*blip, &caller);
    AudioManager::Play(*loop, &caller);
    Destroy(caller.GetObject());
    // The caller is gone after this, so the checks below count the pool and do not ask for its
    // list.
    RunFrame();

    Render(0.3f);
    RunFrame();
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters - 1) << "the loop plays on";
    AudioManager::StopAll();
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);
}

TEST_F(AudioManagerTest, APositionedSoundIsPlacedBeforeItStarts) {
    auto sound = Tone(3);
    sound->spatialBlend = 1;
    // No frame or render follows before the checks, so Play itself has to set the position and the
    // blend.
    AudioManager::Play(*sound, nullptr, glm::vec3{4, 0, 2});
    const auto& emitter = *Service().EmittersOf(nullptr)->back();
    EXPECT_EQ(emitter.GetTransform().Position(), glm::vec3(4, 0, 2));
    EXPECT_FLOAT_EQ(emitter.audioSource->SpatialBlend(), 1);
}

TEST_F(AudioManagerTest, ASecondServiceGivesWay) {
    Audio::AudioManager& first = Service();
    Object& copy = Object::Create("AudioManager");
    copy.Add<Audio::AudioManager>();
    RunFrame();
    EXPECT_EQ(Audio::AudioManager::Instance(), &first);
    EXPECT_EQ(first.Pool().CountAll(), AudioManager::PrewarmedEmitters);
}

}  // namespace

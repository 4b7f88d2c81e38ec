/*
 * Checks the sounds that ship as data: that each loads with a clip, a mixer group and sensible
 * ranges, that a baked clip is heard at its authored level, and that a preview leaves the pool
 * alone. The last test builds its own asset folder to pin down when clip files are read. Loading
 * needs the audio types registered and the asset root set beforehand, which the fixture does after
 * the audio world is awake.
 */
#include <filesystem>
#include <string>

#include "audio_service_fixture.h"
#include "core/services/audio/audio_types.h"
#include "engine/tasks/tasks.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

using Audio::AudioManager;
using Audio::Data::AudioData;

class AuthoredSoundsTest : public AudioServiceTest {
protected:
    void SetUp() override {
        AudioServiceTest::SetUp();
        RegisterAudioTypes();
        UseAssets(BakedAssetsPath());
    }

    static const AudioData& Sound(const std::string& name) {
        const AudioData* sound = Resources::Load<AudioData>("ScriptableData/Audio/" + name);
        // Throwing names the absent sound in the failure, where a null would be dereferenced by
        // the return.
        if (!sound) throw std::runtime_error("no sound " + name);
        return *sound;
    }

    static float ClipRms(const Audio::Clip& clip) {
        double sum = 0;
        for (std::int16_t sample : clip.Samples()) sum += double(sample) * sample;
        // Dividing by 32768 brings 16-bit samples to the -1 to 1 scale of the rendered mix, so the
        // two RMS values compare directly. The clip has to hold at least one sample.
        return static_cast<float>(std::sqrt(sum / double(clip.Samples().size())) / 32768);
    }
};

TEST_F(AuthoredSoundsTest, EveryAuthoredSoundHasItsBakedClipAKnownGroupAndSaneRanges) {
    const std::vector<AudioData*> sounds = Resources::LoadAll<AudioData>("ScriptableData/Audio");
    // Without a minimum, an empty folder would pass, as the loop below would check nothing.
    ASSERT_GE(sounds.size(), 8u);
    for (const AudioData* sound : sounds) {
        const std::string name = sound->AssetName();
        ASSERT_NE(sound->AudioClip(), nullptr) << name;
        EXPECT_GT(sound->AudioClip()->Duration(), 0.04f) << name;
        EXPECT_TRUE(device->GetMixer().HasGroup(sound->Mixer())) << name;
        // Music loops and nothing else does.
        EXPECT_EQ(sound->Loop(), sound->Mixer() == "Music") << name;
        EXPECT_LE(sound->Volume().x, sound->Volume().y) << name;
        EXPECT_LE(sound->Pitch().x, sound->Pitch().y) << name;
        // As the lower end is above zero and the ends are in order, no drawn volume can be silent.
        EXPECT_GT(sound->Volume().x, 0) << name;
    }
    EXPECT_EQ(Sound("Tap").Mixer(), "UI");
    EXPECT_EQ(Sound("MenuMusic").Mixer(), "Music");
}

TEST_F(AuthoredSoundsTest, ABakedSoundIsHeardAtItsAuthoredVolume) {
    for (const char* name : {"Fanfare", "Error", "MenuMusic"}) {
        const AudioData& sound = Sound(name);
        ASSERT_EQ(sound.Volume().x, sound.Volume().y) << name << " must have one level for this measure";
        AudioManager::Play(sound);
        // Rendering the clip's full length makes the heard RMS cover the same stretch as ClipRms,
        // quiet passages included.
        const auto heard = Render(sound.AudioClip()->Duration());
        EXPECT_NEAR(Rms(heard), ClipRms(*sound.AudioClip()) * sound.Volume().x, ClipRms(*sound.AudioClip()) * 0.05f)
            << name;
        AudioManager::StopAll();
        // Lets the stopped sound die away so that it does not leak into the next one's
        // measurement.
        Render(0.05f);
    }
}

TEST_F(AuthoredSoundsTest, ADesignerPreviewPlaysOutsideThePool) {
    AudioData& sound = *Resources::Load<AudioData>("ScriptableData/Audio/MenuMusic");
    sound.TestSound();
    EXPECT_TRUE(sound.IsTestPlaying());
    EXPECT_EQ(InPool(), AudioManager::PrewarmedEmitters);
    Render(0.1f);
    EXPECT_GT(Rms(Render(0.3f)), 0.01f);
    sound.TestSound();  // a second preview replaces the first
    // One stop has to silence everything: a first preview left running would show up in the RMS
    // below.
    sound.StopTest();
    EXPECT_FALSE(sound.IsTestPlaying());
    Render(0.05f);
    EXPECT_LT(Rms(Render(0.1f)), 1e-4f);
}

// The clip is decoded on a worker from the moment the sound is read, not in the frame of its first play: with the
// workers done and the file gone, the first play still has it. One named anew since then is read from its own file,
// and a sound whose file was never there plays nothing and says so, once, at that first play.
TEST(AudioDataClip, IsDecodedAheadFromTheFileAsItWasRead) {
    RegisterAudioTypes();
    TempFolder folder;
    UseAssets(folder.Path());
    const std::filesystem::path baked = BakedAssetsPath() / "sounds/ui/button_tap.wav";
    std::filesystem::create_directories(folder.Path() / "sounds");
    std::filesystem::copy_file(baked, folder.Path() / "sounds/tap.wav");
    std::filesystem::copy_file(baked, folder.Path() / "sounds/other.wav");
    // Tap and Renamed start on the same file, while Missing names one that is never copied. The
    // written asset reads {"type": "AudioData", "audioClip": "sounds/tap"}, without a file
    // extension.
    for (const char* name : {"Tap", "Renamed", "Missing"}) {
        const std::string clip = std::string(name) == "Missing" ? "sounds/missing" : "sounds/tap";
        folder.WriteAsset(std::string("ScriptableData/Audio/") + name,
                          R"({"type": "AudioData", "audioClip": ")" + clip + R"("})");
    }
    AudioData& tap = *Resources::Load<AudioData>("ScriptableData/Audio/Tap");
    AudioData& renamed = *Resources::Load<AudioData>("ScriptableData/Audio/Renamed");
    const AudioData& missing = *Resources::Load<AudioData>("ScriptableData/Audio/Missing");
    // Has to come before the removal, or a worker could look for the file after it is gone.
    Tasks::WaitForWorkers();
    std::filesystem::remove(folder.Path() / "sounds/tap.wav");
    // The clip decoded from tap is now out of date, and AudioClip has to notice the new name and
    // read the other file.
    renamed.audioClip = "sounds/other";

    ASSERT_NE(tap.AudioClip(), nullptr);
    EXPECT_EQ(tap.AudioClip()->Name(), "tap");
    EXPECT_GT(tap.AudioClip()->Duration(), 0.01f);
    ASSERT_NE(renamed.AudioClip(), nullptr);
    EXPECT_EQ(renamed.AudioClip()->Name(), "other");
    // Capture starts after loading, so the single message counted comes from the first AudioClip
    // call, and the second adds none.
    LogCapture log;
    EXPECT_EQ(missing.AudioClip(), nullptr);
    EXPECT_EQ(missing.AudioClip(), nullptr);
    EXPECT_EQ(log.Count("has no clip"), 1);
    // The asset root is shared by later tests and must not keep pointing at this test's temporary
    // folder.
    UseAssets(BakedAssetsPath());
}

}  // namespace

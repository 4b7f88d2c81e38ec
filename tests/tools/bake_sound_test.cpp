/*
 * Runs the bake-sound program as a process of its own and measures the sound file it writes. A
 * test hands a JSON recipe to `Baked`, which expects success and returns the samples, or to
 * `Bake`, which also reports the exit status and the error text. The measures are then taken over
 * stretches cut out with `Seconds`, placed clear of attacks and releases where a steady tone is
 * wanted.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/clip.h"
#include "support/paths.h"
#include "tools/sound_measures.h"

namespace {

using namespace SoundMeasures;

constexpr float Rate = 44100;

/// Runs the baker, built beside this test program, on recipes written to a fresh folder.
class BakeSound : public testing::Test {
protected:
    // `status` is the baker's exit code, or -1 if it did not exit normally. `samples` stays empty
    // unless the status is 0.
    struct Result {
        int status;
        std::string errors;
        std::vector<float> samples;
    };

    Result Bake(const std::string& recipe) {
        const auto source = folder.Path() / "recipe.json";
        const auto sound = folder.Path() / "out" / "sound.wav";
        const auto errors = folder.Path() / "errors.txt";
        std::ofstream(source) << recipe;
        // A test may bake more than once, so an earlier sound must not pass for this one's. The
        // "out" folder is not made here; a successful bake has to have made it.
        std::filesystem::remove(sound);
        // The link names the running test program, so the baker is found whatever the working
        // directory is.
        const auto baker = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bake-sound";
        const std::string command =
            baker.string() + " " + source.string() + " " + sound.string() + " 2>" + errors.string();
        const int status = std::system(command.c_str());
        Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", {}};
        std::stringstream text;
        // With an empty error file this sets the fail bit on `text`, but `str()` still gives an
        // empty string.
        text << std::ifstream(errors).rdbuf();
        result.errors = text.str();
        if (result.status == 0) {
            const auto clip = Audio::Clip::Load(sound);
            EXPECT_EQ(clip->Channels(), 1);
            EXPECT_EQ(clip->SampleRate(), Rate);
            result.samples = ToFloats(clip->Samples());
        }
        return result;
    }

    // A function that returns a value can't use ASSERT_EQ, so a failed bake is recorded, with the
    // baker's errors, and the test goes on with an empty list.
    std::vector<float> Baked(const std::string& recipe) {
        auto result = Bake(recipe);
        EXPECT_EQ(result.status, 0) << result.errors;
        return result.samples;
    }

    // A view into `samples`, which must outlive it and reach as far as `to`. From 1 to 2 seconds
    // it starts at sample 44,100 and takes 44,100; fractions of a sample are cut off.
    static std::span<const float> Seconds(std::span<const float> samples, float from, float to) {
        return samples.subspan(static_cast<std::size_t>(from * Rate), static_cast<std::size_t>((to - from) * Rate));
    }

    TempFolder folder;
};

// `extra` is pasted in behind the envelope, inside the layer, so it must start with a comma.
std::string Tone(const std::string& wave, float hertz, const std::string& extra = "") {
    return R"({"peakDb": -6, "layers": [{"wave": ")" + wave + R"(", "frequency": )" + std::to_string(hertz) +
           R"(, "length": 1, "envelope": {"attack": 0.005, "decay": 0, "sustain": 1, "release": 0.05})" + extra + "}]}";
}

struct Shape {
    const char* wave;
    float rmsToPeak;
};

// GoogleTest finds this by the argument's type and names the wave in its messages instead of
// dumping bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.wave; }

class Oscillators : public BakeSound, public testing::WithParamInterface<Shape> {};

TEST_P(Oscillators, HaveTheirPitchShapeAndPeak) {
    const auto samples = Baked(Tone(GetParam().wave, 440));
    ASSERT_FALSE(samples.empty());
    // One second held plus the 0.05 s release.
    EXPECT_NEAR(samples.size() / Rate, 1.05f, 0.001f);
    // -6 dB is 10^(-6/20) = 0.5012 of full scale.
    EXPECT_NEAR(Peak(samples), 0.5012f, 0.001f) << "-6 dB";
    const auto steady = Seconds(samples, 0.1f, 0.9f);
    EXPECT_NEAR(Frequency(steady, Rate), 440, 2);
    EXPECT_NEAR(Rms(steady) / Peak(samples), GetParam().rmsToPeak, 0.03f);
}

// The ratios are those of ideal waves: 1/√2 for a sine, 1 for a square, 1/√3 for a saw and a
// triangle.
INSTANTIATE_TEST_SUITE_P(BakeSound, Oscillators,
                         testing::Values(Shape{"sine", 0.7071f}, Shape{"square", 1.f}, Shape{"saw", 0.577f},
                                         Shape{"triangle", 0.577f}),
                         [](const auto& info) { return std::string(info.param.wave); });

TEST_F(BakeSound, HighSawsDoNotFoldBackIntoLowerTones) {
    // A 3 kHz saw's harmonic at 42 kHz would fold down to 2.1 kHz, where no harmonic of its own lies.
    const auto samples = Baked(Tone("saw", 3000));
    const auto steady = Seconds(samples, 0.1f, 0.9f);
    // The 42 kHz harmonic is the 14th, and in a plain saw it has 1/14, or 0.071, of the
    // fundamental's strength, far over this limit.
    EXPECT_LT(Magnitude(steady, 2100, Rate), Magnitude(steady, 3000, Rate) * 0.003f);
}

TEST_F(BakeSound, ALowpassTakesTheHighLayerAway) {
    const auto samples = Baked(R"({"layers": [
        {"wave": "sine", "frequency": 300, "length": 1},
        {"wave": "sine", "frequency": 4000, "length": 1, "filter": {"type": "lowpass", "cutoff": 500}}]})");
    const auto steady = Seconds(samples, 0.2f, 0.9f);
    // 4000 Hz lies three octaves above the cutoff. A filter falling 6 dB an octave would leave
    // about 1/8, which fails; 12 dB an octave leaves about 1/64, which passes.
    EXPECT_LT(Magnitude(steady, 4000, Rate), Magnitude(steady, 300, Rate) * 0.03f);
}

TEST_F(BakeSound, EnvelopesRiseSoftlyAndEndOnSilence) {
    const auto samples = Baked(
        R"({"layers": [{"wave": "sine", "frequency": 1000, "length": 0.3,
            "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})");
    EXPECT_NEAR(samples.size() / Rate, 0.5f, 0.001f);
    const float peak = Peak(samples);
    // The window is 1 ms, a whole period of the 1 kHz tone, so it holds a crest. At 0.05 s of a
    // 0.1 s attack the level is half.
    EXPECT_NEAR(Peak(Seconds(samples, 0.0495f, 0.0505f)) / peak, 0.5f, 0.03f) << "halfway up the attack";
    EXPECT_NEAR(Peak(Seconds(samples, 0.25f, 0.3f)) / peak, 0.5f, 0.02f) << "sustained";
    // A straight release would still stand at 0.5 × 0.01 / 0.2 = 0.025 when this window opens, so
    // the release has to ease out below a straight line.
    EXPECT_LT(Peak(Seconds(samples, 0.49f, 0.5f)) / peak, 0.01f);
    EXPECT_EQ(samples.front(), 0);
}

TEST_F(BakeSound, AGlideMovesThePitchInOctaves) {
    const auto samples = Baked(Tone("sine", 880, R"(, "glide": {"to": 220, "seconds": 1})"));
    // Two octaves in one second puts the pitch one octave down, at 440 Hz, halfway through. A
    // glide even in hertz would be at 550.
    EXPECT_NEAR(Frequency(Seconds(samples, 0.45f, 0.55f), Rate), 440, 15);
    EXPECT_GT(Frequency(Seconds(samples, 0.f, 0.1f), Rate), 800);
}

TEST_F(BakeSound, NotesPlayAMelodyInTime) {
    const auto samples = Baked(R"({"tempo": 60, "layers": [{"wave": "triangle", "legato": 0.9,
        "notes": ["A4:1", "r:1", "A5:0.5", "E5:0.5"]}]})");
    // At tempo 60 a beat is a second. The last note starts at 2.5 s and is held for 0.9 of its
    // half beat, 0.45 s; 0.08 s is its release.
    EXPECT_NEAR(samples.size() / Rate, 2.5f + 0.45f + 0.08f, 0.002f) << "the last note, held and released";
    EXPECT_NEAR(Frequency(Seconds(samples, 0.1f, 0.8f), Rate), 440, 3);
    // The first note is held to 0.9 s and released by 0.98 s, so the rest can be expected to be
    // exactly silent.
    EXPECT_EQ(Peak(Seconds(samples, 1.f, 2.f)), 0) << "the rest";
    EXPECT_NEAR(Frequency(Seconds(samples, 2.05f, 2.4f), Rate), 880, 6);
    EXPECT_NEAR(Frequency(Seconds(samples, 2.55f, 2.9f), Rate), 659.3f, 6);
}

TEST_F(BakeSound, ALoopIsExactlyItsLengthAndItsEchoWrapsRound) {
    const auto samples = Baked(R"({"tempo": 120, "loopBeats": 4, "echo": {"delay": 0.25, "feedback": 0.2, "mix": 0.5},
        "layers": [{"wave": "sine", "frequency": 440, "start": 1.7, "length": 0.2}]})");
    // Four beats at tempo 120 last 2 s.
    EXPECT_EQ(samples.size(), 2 * 44100u);
    // The note starts at 1.7 s, so its first echo starts at 1.95 s and runs past the loop's end
    // into the beginning.
    EXPECT_GT(Peak(Seconds(samples, 0.f, 0.1f)), 0.05f) << "the echo of the last note rings into the first beat";
    EXPECT_EQ(Peak(Seconds(samples, 1.3f, 1.65f)), 0) << "the echoes have died before the note comes round";
}

TEST_F(BakeSound, NoiseRepeatsForItsSeed) {
    const std::string noise = R"({"layers": [{"wave": "noise", "length": 0.2, "seed": )";
    EXPECT_EQ(Baked(noise + "7}]}"), Baked(noise + "7}]}"));
    EXPECT_NE(Baked(noise + "7}]}"), Baked(noise + "8}]}"));
}

// `field` is the text the error output must contain: the path of the offending field, or "not
// JSON" where the recipe can't be parsed.
struct Fault {
    const char* recipe;
    const char* field;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.field; }

class Faults : public BakeSound, public testing::WithParamInterface<Fault> {};

TEST_P(Faults, StopTheBakeNamingTheField) {
    const auto result = Bake(GetParam().recipe);
    // A baker that crashed would give -1 here, so this asks for an orderly refusal.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find(GetParam().field), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out" / "sound.wav"));
}

// A misspelt key such as "atack" must be refused, not ignored. Indices count from 0, and the empty
// first layer before the bad note shows that the path names the right layer.
INSTANTIATE_TEST_SUITE_P(
    BakeSound, Faults,
    testing::Values(Fault{"{\"layers\": [", "not JSON"}, Fault{R"({"layers": []})", "layers"},
                    Fault{R"({"layers": [{"wave": "sawtooth"}]})", "layers[0].wave"},
                    Fault{R"({"layers": [{"envelope": {"atack": 0.1}}]})", "layers[0].envelope.atack"},
                    Fault{R"({"layers": [{"envelope": {"attack": 0}}]})", "layers[0].envelope.attack"},
                    Fault{R"({"layers": [{}, {"notes": ["H5:1"]}]})", "layers[1].notes[0]"},
                    Fault{R"({"peakDb": 3, "layers": [{}]})", "peakDb"},
                    Fault{R"({"layers": [{"filter": {"type": "lowpass", "cutoff": "high"}}]})",
                          "layers[0].filter.cutoff"}));

}  // namespace

/*
 * Checks the sound files of the baked assets against the limits listed for them at the end. `Load`
 * reads the case's file, checks channels and duration, and keeps the sample rate that
 * `Milliseconds` needs to cut out a stretch. The test then looks at loudness and at the places
 * where a click would arise.
 */
#include <gtest/gtest.h>

#include "engine/audio/clip.h"
#include "support/paths.h"
#include "tools/sound_measures.h"

namespace {

using namespace SoundMeasures;

struct Sound {
    const char* path;
    // Equal limits pin the duration, as for the menu loop's 9.6 s.
    float shortest, longest;  // seconds
    bool loops = false;
};

void PrintTo(const Sound& sound, std::ostream* out) { *out << sound.path; }

class BakedSounds : public testing::TestWithParam<Sound> {
protected:
    std::vector<float> Load() {
        const auto clip = Audio::Clip::Load(BakedAssetsPath() / "sounds" / GetParam().path);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GE(clip->Duration(), GetParam().shortest);
        EXPECT_LE(clip->Duration(), GetParam().longest);
        rate = static_cast<float>(clip->SampleRate());
        return ToFloats(clip->Samples());
    }

    // Call `Load` first, since `rate` is 0 until then. At 44,100 Hz, 0 to 0.5 ms gives 22 samples,
    // the fraction being cut off.
    std::span<const float> Milliseconds(std::span<const float> samples, float from, float to) const {
        const auto first = static_cast<std::size_t>(from / 1000 * rate);
        return samples.subspan(first, static_cast<std::size_t>((to - from) / 1000 * rate));
    }

    float rate = 0;
};

TEST_P(BakedSounds, AreAudibleUnclippedAndStartAndStopSoftly) {
    const auto samples = Load();
    ASSERT_FALSE(samples.empty());
    const float peak = Peak(samples);
    EXPECT_GT(peak, 0.1f) << "too quiet to hear over music";
    EXPECT_LT(peak, 0.9f) << "no headroom";

    // A baked sound clicks where it starts, stops or wraps round abruptly.
    if (GetParam().loops) {
        // Played round, the last sample is followed by the first, so the step between them is what
        // counts. A loop may start and end loud, which is why it skips the fade checks below.
        EXPECT_LT(std::abs(samples.back() - samples.front()), peak * 0.5f) << "the loop's seam clicks";
        return;
    }
    EXPECT_LT(Peak(Milliseconds(samples, 0, 0.5f)), peak * 0.5f) << "starts too hard";
    const float end = static_cast<float>(samples.size()) / rate * 1000;
    // The last 2 ms must stay under a fiftieth of the peak.
    EXPECT_LT(Peak(Milliseconds(samples, end - 2, end)), peak * 0.02f) << "stops before it has faded";
}

INSTANTIATE_TEST_SUITE_P(
    Game, BakedSounds,
    testing::Values(Sound{"ui/button_tap.wav", 0.03f, 0.12f}, Sound{"ui/error_buzz.wav", 0.2f, 0.6f},
                    Sound{"cards/card_swipe.wav", 0.1f, 0.4f}, Sound{"cards/card_flip.wav", 0.05f, 0.3f},
                    Sound{"packs/pack_tear.wav", 0.2f, 0.8f}, Sound{"rewards/coin_gain.wav", 0.2f, 0.6f},
                    Sound{"rewards/reward_fanfare.wav", 1, 3}, Sound{"music/menu_loop.wav", 9.6f, 9.6f, true},
                    Sound{"binder/sleeve_in.wav", 0.3f, 0.9f}, Sound{"binder/page_turn.wav", 0.2f, 0.5f},
                    Sound{"upgrades/power_up.wav", 0.6f, 1.5f}, Sound{"upgrades/evolve_shine.wav", 1, 2.2f},
                    Sound{"cards/plastic_crinkle.wav", 0.02f, 0.1f}, Sound{"cards/plastic_slide.wav", 0.3f, 0.8f},
                    Sound{"cards/card_reveal.wav", 0.5f, 2}, Sound{"cards/deck_slot.wav", 0.2f, 0.8f},
                    Sound{"events/event_reveal.wav", 0.5f, 1.5f}),
    [](const auto& info) {
        // GoogleTest wants names of letters and digits, so "ui/button_tap.wav" becomes
        // "buttontap". The folder is dropped, so file names must differ across folders too.
        std::string name = std::filesystem::path(info.param.path).stem().string();
        std::erase(name, '_');
        return name;
    });

}  // namespace

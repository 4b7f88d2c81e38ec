/*
 * Checks the decibel arithmetic, how levels multiply down the tree of groups, and which calls
 * notify or throw. The groups Master, Sfx, Music and UI exist in a new Mixer.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Audio {
namespace {

TEST(Mixer, ConvertsBetweenGainAndDecibelsWithSilenceAtTheFloor) {
    EXPECT_NEAR(GainToDb(0.5f), -6.0206f, 1e-4f);
    EXPECT_NEAR(GainToDb(0.0001f), -80, 1e-3f);
    EXPECT_EQ(GainToDb(0), -INFINITY);
    EXPECT_NEAR(DbToGain(-6.0206f), 0.5f, 1e-5f);
    EXPECT_NEAR(DbToGain(-79.9f), 0.000101f, 1e-6f);
    // The formula alone would give 0.0001 at -80 dB, but the floor is exact silence. NaN compares
    // false with everything, so it needs care to land here too.
    for (float silent : {-80.f, -120.f, -INFINITY, NAN}) EXPECT_EQ(DbToGain(silent), 0) << silent;
    EXPECT_NEAR(DbToGain(40), 10, 1e-4f) << "held at +20 dB";
}

TEST(Mixer, AGroupCarriesItsParentsLevels) {
    Mixer mixer;
    mixer.AddGroup("Cards", "Sfx");
    mixer.SetVolumeDb("Master", -6.0206f);
    mixer.SetVolumeDb("Sfx", -6.0206f);
    // Cards is at 0 dB, so its gain is 1 * 0.5 (Sfx) * 0.5 (Master) = 0.25. VolumeDb reports a
    // group's own level without its parents.
    EXPECT_NEAR(mixer.Gain("Cards"), 0.25f, 1e-5f);
    EXPECT_NEAR(mixer.Gain("Music"), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.VolumeDb("Sfx"), -6.0206f, 1e-5f);
    EXPECT_EQ(mixer.VolumeDb("Cards"), 0);

    mixer.SetVolumeDb("Sfx", -INFINITY);
    EXPECT_EQ(mixer.Gain("Cards"), 0);
}

TEST(Mixer, TellsOfEveryChangeAndRefusesUnknownGroups) {
    Mixer mixer;
    int changes = 0;
    mixer.SetOnChanged([&] { ++changes; });
    mixer.SetVolumeDb("UI", -3);
    // Setting the same level again still counts as a change.
    mixer.SetVolumeDb("UI", -3);
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(mixer.SetVolumeDb("Voices", 0), std::out_of_range);
    EXPECT_THROW(mixer.AddGroup("Stings", "Voices"), std::out_of_range);
    EXPECT_THROW(mixer.AddGroup("Music"), std::invalid_argument);
    EXPECT_FALSE(mixer.HasGroup("Stings"));
}

}  // namespace
}  // namespace Audio

/*
 * Exercises a JSON-backed store of named texts through real files in a temporary folder. Set
 * values stay in memory until Save, so the tests write with one Preferences object and read with
 * another, or alter the file between saves to see whether it is written again. A file that is
 * broken or holds other kinds of value must still give a usable store.
 */
#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "support/log_capture.h"
#include "support/paths.h"

TEST(Preferences, KeepsSavedValuesAcrossRuns) {
    TempFolder temp;
    // The test never makes the prefs folder, so Save has to create it.
    const auto file = temp.Path() / "prefs/preferences.json";
    {
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("kp_kivo_id"));
        EXPECT_EQ(preferences.GetString("kp_kivo_id", "none"), "none");
        preferences.SetString("kp_kivo_id", "2f6c0bd6-5d8a-4e43-9f64-8d3f6ab2c1e0");
        preferences.SetString("greeting", "Grüße \"quoted\"\n🎴");
        preferences.SetString("gone", "soon");
        preferences.DeleteKey("gone");
        preferences.Save();
        preferences.SetString("unsaved", "lost");
    }

    Preferences again(file);
    EXPECT_EQ(again.GetString("kp_kivo_id"), "2f6c0bd6-5d8a-4e43-9f64-8d3f6ab2c1e0");
    EXPECT_EQ(again.GetString("greeting"), "Grüße \"quoted\"\n🎴");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(again.HasKey("unsaved"));
    EXPECT_EQ(again.GetString("gone"), "");
}

TEST(Preferences, SavesOnlyWhenSomethingChanged) {
    TempFolder temp;
    const auto file = temp.Path() / "preferences.json";
    Preferences preferences(file);
    preferences.Save();
    EXPECT_FALSE(std::filesystem::exists(file));

    preferences.SetString("a", "1");
    preferences.Save();
    // This text differs from the "1" held in memory, so a needless write by the next Save would
    // replace it. Setting an equal value and deleting an absent key must both count as no change.
    Files::Write(file, R"({"a":"changed elsewhere"})");
    preferences.SetString("a", "1");
    preferences.DeleteKey("missing");
    preferences.Save();
    EXPECT_EQ(Files::Read(file), R"({"a":"changed elsewhere"})");

    preferences.DeleteAll();
    preferences.Save();
    EXPECT_FALSE(Preferences(file).HasKey("a"));
}

TEST(Preferences, SetsAsideAFileItCannotRead) {
    TempFolder temp;
    const auto file = temp.Path() / "preferences.json";
    // The text stops inside a string, so parsing fails; its bytes must survive under the new name.
    Files::Write(file, "{\"a\": \"cut sho");
    LogCapture log;

    Preferences preferences(file);

    EXPECT_FALSE(preferences.HasKey("a"));
    EXPECT_TRUE(log.Has("preferences.json.unreadable"));
    EXPECT_EQ(Files::Read(temp.Path() / "preferences.json.unreadable"), "{\"a\": \"cut sho");
    preferences.SetString("a", "fresh");
    preferences.Save();
    EXPECT_EQ(Preferences(file).GetString("a"), "fresh");
}

TEST(Preferences, IgnoresValuesThatAreNotText) {
    TempFolder temp;
    const auto file = temp.Path() / "preferences.json";
    Files::Write(file, R"({"text":"yes","number":3,"list":[1]})");
    Preferences preferences(file);
    EXPECT_TRUE(preferences.HasKey("text"));
    EXPECT_FALSE(preferences.HasKey("number"));
    EXPECT_FALSE(preferences.HasKey("list"));
}

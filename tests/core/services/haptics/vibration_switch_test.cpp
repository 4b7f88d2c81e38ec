/*
 * Clicks a button that carries the vibration switch and checks that the label's text key and the
 * stored flag change together. The setting lives in the fixture, and HapticFeedback reads and
 * writes it through two callbacks.
 */
#include "core/services/haptics/vibration_switch.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/haptics/haptic_feedback.h"
#include "core/services/haptics/localized_text.h"
#include "engine/ui/controls.h"
#include "support/world_fixture.h"

namespace {

// Keeps the key it is given, so the test can compare keys without any translation table.
struct ShownText : Component, ILocalizedText {
    std::string key;
    void SetText(const std::string& tableKey) override { key = tableKey; }
};

class VibrationSwitchTest : public WorldTest {
protected:
    void SetUp() override {
        HapticFeedback::SetVibrationSwitch([this] { return saved; });
        HapticFeedback::SetVibrationStore([this](bool on) {
            saved = on;
            stores.push_back(on);
        });
    }
    // Both callbacks capture the fixture and are held statically, so they must be dropped before
    // it is destroyed.
    void TearDown() override {
        HapticFeedback::SetVibrationSwitch(nullptr);
        HapticFeedback::SetVibrationStore(nullptr);
    }

    bool saved = false;
    std::vector<bool> stores;
};

TEST_F(VibrationSwitchTest, EachClickFlipsTheLabelAndStoresTheFlag) {
    Object& object = Object::Create("VibrationButton");
    ShownText* text = nullptr;
    world.Build([&] {
        object.Add<Button>();
        text = &object.AddChild("Label").Add<ShownText>();
        object.Add<VibrationSwitch>();
    });
    // The label already shows the saved state, off, before any click.
    EXPECT_EQ(text->key, "vibrationOff");

    Button& button = *object.Get<Button>();
    button.Click();
    EXPECT_EQ(text->key, "vibrationOn");
    EXPECT_TRUE(HapticFeedback::VibrationOn());
    button.Click();
    EXPECT_EQ(text->key, "vibrationOff");
    EXPECT_EQ(stores, (std::vector<bool>{true, false}));
}

}  // namespace

/*
 * Drives the settings overlay as a player would. The fixture builds it on a canvas, then the test
 * shows it, taps its buttons by path and checks the stored switch, the caption and the visibility.
 */
#include "ui/transitions/settings_ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/saves/save_fixture.h"
#include "core/services/haptics/vibration_switch.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "support/ui_fixture.h"

namespace {

class SettingsUITest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        WakeWithUi([this](Object& canvas) { settings = &BuildSettingsOverlay(canvas); });
    }
    void TapOn(const char* path) { TapCentre(*world, *settings->GetObject().Find(path)); }

    SettingsUI* settings = nullptr;
};

TEST_F(SettingsUITest, TheVibrationButtonFlipsTheStoredSwitchAndTheCloseButtonHidesTheOverlay) {
    EXPECT_FALSE(settings->IsVisible()) << "hidden until the home screen opens it";
    settings->Show();
    RunFrame();
    EXPECT_FALSE(settings->privacyButton->ActiveSelf()) << "no consent to manage in this region";
    Object& button = *settings->GetObject().Find("Panel/Body/VibrationButton");
    const VibrationSwitch& vibration = button.Require<VibrationSwitch>();
    const Label& caption = *button.GetInChildren<Label>(true);
    // The value and the text are copied before the tap, because `vibration` and `caption` are
    // references that read the new state afterwards. Comparing with the copies lets the test hold
    // whichever way the switch starts.
    const bool before = vibration.Value();
    const std::string shown = caption.Text();
    TapOn("Panel/Body/VibrationButton");
    EXPECT_NE(vibration.Value(), before);
    EXPECT_NE(caption.Text(), shown) << "the caption says which way it now stands";
    TapOn("Panel/CloseButton");
    EXPECT_FALSE(settings->IsVisible());
}

}  // namespace

/*
 * Checks how theme colours reach an image and a key-colour pair, with a theme that sets one key so
 * that a different key takes the error path.
 */
#include "ui/transitions/ui_theme.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

using UITheme::ColorKey;

class UIThemeTest : public WorldTest {
protected:
    UIThemeTest() { theme.Colors.Set(ColorKey::ConfirmButton_A, {0.2f, 0.8f, 0.3f, 1}); }
    UITheme::Theme theme;
    LogCapture log;
};

TEST_F(UIThemeTest, AnImageTakesItsKeysColourButKeepsItsOwnOpacity) {
    Object& object = Object::Create("Button");
    auto& image = object.Add<Image>();
    image.color = {1, 1, 1, 0.5f};
    auto& themed = object.Add<UITheme::ThemeImage>();
    themed.key = ColorKey::ConfirmButton_A;
    themed.SetTheme(theme);
    // Red, green and blue come from the theme's entry, whose alpha is 1; the 0.5 is the image's
    // own.
    EXPECT_EQ(image.color, glm::vec4(0.2f, 0.8f, 0.3f, 0.5f));
}

TEST_F(UIThemeTest, AKeyTheThemeLacksIsAnErrorAndLeavesTheColourAlone) {
    UITheme::KeyColorPair pair;
    pair.key = ColorKey::GenericPopup;
    pair.color = {1, 0, 0, 1};
    pair.SetTheme(theme);
    EXPECT_EQ(pair.Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace

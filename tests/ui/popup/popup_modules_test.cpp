/*
 * Checks single popup modules (picture, progress bar and buttons) inside the real popup window.
 * Each test passes ShowWith a function that adds the modules under test, then reads their state
 * from the window. The window keeps its modules from one popup to the next, so a popup is closed
 * through its confirm button before another is shown.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "ui/kit/bars.h"
#include "ui/popup/modules/picture_modules.h"
#include "ui/popup/modules/progress_bar_module.h"
#include "ui/popup/popup_fixture.h"
#include "ui/popup/popup_strings.h"

namespace {

/// Shows a popup of the given modules and lets it scale in.
class PopupModulesTest : public PopupTest {
protected:
    // Adds a plain confirm button first, so that each popup can be closed, then lets the test add
    // its own modules. The function is copied into the request, because the queue holds the
    // builder beyond this call.
    void ShowWith(std::function<void(PopupUI&)> modules) {
        PopupUI::AddRequest(PopupPriority::None, [modules](PopupUI& popup) {
            popup.With<ConfirmButtonModule, ConfirmButtonConfig>(ConfirmButtonConfig("OK", {}));
            modules(popup);
            popup.Show();
        });
        RunSeconds(1.3f);
    }

    // Members, so the sprites outlive the popups that point to them; the tests tell them apart by
    // address alone.
    Sprite frames[3];
};

TEST_F(PopupModulesTest, SeveralSpritesAnimateAtFifteenFramesASecondUntilThePopupCloses) {
    ShowWith([this](PopupUI& popup) {
        popup.With<DisplayImageModule, DisplayImageConfig>({{&frames[0], &frames[1], &frames[2]}});
    });
    auto& picture = window->GetModule<DisplayImageModule>();
    EXPECT_TRUE(picture.IsAnimating());
    const Sprite* before = picture.image->sprite;
    RunSeconds(1.f / 15);
    EXPECT_NE(picture.image->sprite, before) << "one frame step every 1/15 s";
    TapOn("ConfirmButton");
    EXPECT_FALSE(picture.IsAnimating());
    EXPECT_FALSE(picture.IsActive());

    // Reuses the module that has just animated, which shows that nothing of the old animation
    // carries over.
    ShowWith([this](PopupUI& popup) { popup.With<DisplayImageModule, DisplayImageConfig>({{&frames[1]}}); });
    EXPECT_FALSE(picture.IsAnimating()) << "a single sprite is a still picture";
    EXPECT_EQ(picture.image->sprite, &frames[1]);
}

TEST_F(PopupModulesTest, AProgressBarReadsItsCountAndFillsCompletelyForAPositiveAmountOfNone) {
    struct Case {
        int amount, max;
        float progress;
        const char* text;
    };
    // The fill is capped while the text is not: 12 of 9 fills to 1 but still reads "12/9". With a
    // maximum of 0 there is nothing to divide by, so 2 of 0 counts as full and 0 of 0 as empty.
    for (const Case& c : {Case{3, 9, 1.f / 3, "Cards: 3/9"}, Case{12, 9, 1, "Cards: 12/9"}, Case{2, 0, 1, "Cards: 2/0"},
                          Case{0, 0, 0, "Cards: 0/0"}}) {
        ShowWith(
            [&c](PopupUI& popup) { popup.With<ProgressBarModule, ProgressBarConfig>({"Cards", c.amount, c.max}); });
        const auto& bar = *window->GetModule<ProgressBarModule>().progressBar;
        EXPECT_NEAR(bar.Progress(), c.progress, 1e-5f) << c.text;
        EXPECT_EQ(bar.label->Text(), c.text);
        TapOn("ConfirmButton");
    }
}

TEST_F(PopupModulesTest, ButtonsShowTheirDefaultIconAndLabelWhenGivenNone) {
    ShowWith([](PopupUI& popup) {
        // Configures the confirm button a second time in the same build, after ShowWith's "OK";
        // the later configuration, with its video icon, is the one shown.
        popup.With<ConfirmButtonModule, ConfirmButtonConfig>(ConfirmButtonConfig("Go", {}, true));
        popup.With<NoThanksModule, NoThanksConfig>(NoThanksConfig({}, 0));
    });
    const auto& confirm = window->GetModule<ConfirmButtonModule>();
    EXPECT_TRUE(Visible("Icon video"));
    EXPECT_EQ(confirm.Icon->sprite, confirm.iconDefaultSp);
    EXPECT_EQ(Caption("NoThanksButton"), PopupStrings::Text("noThanks").GetText());
}

}  // namespace

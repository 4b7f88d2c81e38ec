/*
 * Runs fades, logo transitions and the input blocker above a button that counts the taps reaching
 * it, so a swallowed touch shows as an unchanged count. The middle callbacks and the logo event
 * append to one list, which lets a test check their order as well as whether they ran.
 */
#include "ui/transitions/transition_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "support/ui_fixture.h"
#include "ui/kit/buttons.h"
#include "ui/transitions/input_blocker_ui.h"
#include "ui/transitions/transition_ui_view.h"

namespace {

class TransitionTest : public UiWorldTest {
protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        below = &Kit::PrimaryButton(*canvas, "Below", "Below", Anchor::Centre);
        below->OnClick.Add(this, [this] { ++taps; });
        world.Build([this] { transition = &BuildTransitionOverlay(*canvas); });
        TransitionUI::OnLogoShown.Add(this, [this] { events.push_back("logo"); });
        RunFrames(1);
    }
    // OnLogoShown is reached through the class and not through an instance, so the handler that
    // captures this fixture has to go before the fixture does. Left in place, it could be called
    // by a later test's logo.
    void TearDown() override { TransitionUI::OnLogoShown.RemoveAll(this); }

    float Alpha() const { return transition->GetObject().Get<CanvasGroup>()->alpha; }

    Button* below = nullptr;
    TransitionUI* transition = nullptr;
    int taps = 0;
    std::vector<std::string> events;
};

TEST_F(TransitionTest, AFadeCoversTheScreenInBlackRunsTheMiddleAndSwallowsTouchesUntilItIsGone) {
    TransitionUI::FadeInOut([this] { events.push_back("middle"); });
    EXPECT_TRUE(TransitionUI::IsInTransition());
    EXPECT_EQ(transition->fadeImage->color, glm::vec4(0, 0, 0, 1));
    RunSeconds(0.3f);
    Tap({0, 0});
    EXPECT_EQ(taps, 0) << "the overlay swallows the tap";
    RunSeconds(0.3f);
    EXPECT_EQ(events, std::vector<std::string>{"middle"});
    RunSeconds(0.5f);
    EXPECT_FALSE(TransitionUI::IsInTransition());
    Tap({0, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(TransitionTest, TheLogoIsShownOnceBeforeTheMiddleAndANewTransitionDropsAnUnreachedMiddle) {
    TransitionUI::LogoInOut([this] { events.push_back("dropped"); });
    RunSeconds(0.2f);
    TransitionUI::LogoInOut([this] { events.push_back("middle"); });
    EXPECT_EQ(Alpha(), 0) << "the new logo-in starts again from clear";
    // Time counts from the second LogoInOut: by 1.45 s the logo and the middle have both come, and
    // by 3.05 s the transition is over. The absence of "dropped" shows that the first callback was
    // discarded.
    RunSeconds(1.45f);
    EXPECT_EQ(events, (std::vector<std::string>{"logo", "middle"}));
    RunSeconds(1.6f);
    EXPECT_FALSE(TransitionUI::IsInTransition());
}

TEST_F(TransitionTest, LogoInAloneStaysOnScreen) {
    TransitionUI::LogoIn();
    RunSeconds(3);
    EXPECT_TRUE(TransitionUI::IsInTransition());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(TransitionTest, TheBlockerSwallowsTouchesAndOneUnblockEndsAnyNumberOfBlocks) {
    UI::InputBlockerUI* made = nullptr;
    world.Build([&] { made = &UI::BuildInputBlocker(*canvas); });
    UI::InputBlockerUI& blocker = *made;
    RunFrames(1);
    // Two blocks meet a single Unblock below, so a blocker that counted its calls would still
    // swallow the second tap.
    blocker.Block();
    blocker.Block();
    Tap({0, 0});
    EXPECT_EQ(taps, 0);
    blocker.Unblock();
    Tap({0, 0});
    EXPECT_EQ(taps, 1);
}

}  // namespace

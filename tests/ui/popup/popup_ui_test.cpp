/*
 * Checks the popup queue and the window it drives: order by priority, preemption, the moment
 * callbacks run, and the backdrop. Requests hold builder functions that fill the shared window
 * when their turn comes. A button press closes the current popup and builds the next one, so most
 * tests queue popups, wait ShowSeconds, tap and look at the title.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "support/log_capture.h"
#include "ui/popup/popup_fixture.h"
#include "ui/popup/popup_strings.h"

namespace {

using UI::Popup::PopupRequestsHelper;

std::string TextOf(const char* entry) { return PopupStrings::Text(entry).GetText(); }

/// Long enough for the body to scale in and the main button to fade in and take presses.
constexpr float ShowSeconds = 1.3f;

TEST_F(PopupTest, PopupsShowOneAtATimeLowestPriorityValueFirstAndEqualOnesInArrivalOrder) {
    PopupRequestsHelper::OnboardingMessage();
    EXPECT_TRUE(log.Has("ADD Request None"));
    EXPECT_TRUE(log.Has("SWITCH")) << "the first request on an idle window is built at once";
    // Requested second but shown last, because its priority value is higher than that of the other
    // two.
    PopupRequestsHelper::SimpleMessage(PopupStrings::Text("promoBox.title"), PopupStrings::Text("promoBox.message"),
                                       nullptr, {});
    PopupRequestsHelper::MatchLose({});
    // The popup on screen stays in the queue until it closes, so it is counted with the two that
    // wait.
    EXPECT_EQ(PopupUI::QueuedCount(), 3u);
    RunSeconds(ShowSeconds);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Title(), TextOf("onboarding.title"));

    TapOn("ConfirmButton");
    EXPECT_EQ(Title(), TextOf("matchLose.title")) << "the simple message waits behind every other popup";
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    EXPECT_EQ(Title(), TextOf("promoBox.title"));
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(PopupUI::HasRequests());
}

TEST_F(PopupTest, ALowerValuePreemptsTheShownPopupWhichIsBuiltAgainFromTheStartAfterwards) {
    int builds = 0;
    PopupUI::AddRequest(PopupPriority::PromoBox, [&builds](PopupUI& popup) {
        ++builds;
        popup.With<H1Module, H1Config>(H1Config("First"));
        popup.With<ConfirmButtonModule, ConfirmButtonConfig>(ConfirmButtonConfig("OK", {}));
        popup.Show();
    });
    // Takes over during the call itself: the title is checked before any frame has run.
    PopupRequestsHelper::OnboardingMessage();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Title(), TextOf("onboarding.title"));
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    // The preempted request kept its place and its builder ran again, so a builder must be able to
    // run more than once.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Title(), "First");
}

TEST_F(PopupTest, AButtonClosesThePopupAndBuildsTheNextBeforeItsCallbackRuns) {
    std::string titleInCallback;
    bool shownInCallback = false;
    PopupRequestsHelper::MatchLose([&] {
        titleInCallback = Title();
        shownInCallback = Shown();
    });
    PopupRequestsHelper::OnboardingMessage();
    // Too early on purpose: the press falls within the button's fade-in and must be ignored.
    RunSeconds(0.5f);
    TapOn("ConfirmButton");
    EXPECT_TRUE(titleInCallback.empty()) << "the button takes presses only once it has faded in";
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    // The callback already sees the next popup's title, so code run from it cannot count on its
    // own popup still being in the window.
    EXPECT_EQ(titleInCallback, TextOf("onboarding.title"));
    EXPECT_TRUE(shownInCallback);
}

TEST_F(PopupTest, ASecondPressWhileThePopupHidesRunsNothingMore) {
    int calls = 0;
    PopupRequestsHelper::MatchLose([&] { ++calls; });
    RunSeconds(ShowSeconds);
    // The position is taken once, while the button is in place, and the presses are queued at that
    // point directly, so they follow each other without waiting for the popup to hide.
    const glm::vec2 button = EventSystem::ScreenCentre(Find("ConfirmButton"));
    for (int press = 0; press < 3; ++press) {
        Input::QueuePointer(Input::PointerEvent::Kind::Down, button);
        RunFrame();
        Input::QueuePointer(Input::PointerEvent::Kind::Up, button);
        RunFrame();
    }
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupTest, TheBackdropSwallowsTouchesWhileAPopupShows) {
    PopupRequestsHelper::OnboardingMessage();
    RunSeconds(ShowSeconds);
    EXPECT_EQ(EventSystem::Raycast(glm::vec2(20, 20)).object, &Find("Backdrop"));
    TapOn("ConfirmButton");
    // Touches reach what lies behind as soon as the last popup is closed, with no extra wait in
    // the test.
    EXPECT_EQ(EventSystem::Raycast(glm::vec2(20, 20)).object, nullptr);
}

TEST_F(PopupTest, TheBackdropKeepsItsDimFromOnePopupToTheNext) {
    PopupRequestsHelper::MatchLose({});
    PopupRequestsHelper::OnboardingMessage();
    const Image& backdrop = *Find("Backdrop").Get<Image>();
    // Read before any frame runs, so this is the dim set on building the popup.
    const float dim = backdrop.color.a;
    ASSERT_GT(dim, 0);
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    EXPECT_FLOAT_EQ(backdrop.color.a, dim) << "the board behind does not flash between two popups";
}

TEST_F(PopupTest, ABuilderAskingForAMissingModuleOrTheWrongRecordThrows) {
    struct Unknown {};
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. Unknown is a local type, so no module of the window can match it.
    EXPECT_THROW((window->With<Unknown, H2Config>(H2Config{})), std::out_of_range);
    EXPECT_THROW((window->With<H1Module, H2Config>(H2Config{})), std::logic_error);
}

}  // namespace

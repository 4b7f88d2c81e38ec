/*
 * Follows the reveal hints through a two-card pack: a swipe hint for a card that can go, then a
 * tap hint for a hit lying face down. The hint object is built through alsoBuild beside the reveal
 * game, and the test drives it with pointer input and time. Waits are checked in pairs, one just
 * short of the limit and one just past it.
 */
#include "packs/unpack/reveal_card_tutorial.h"

#include <gtest/gtest.h>

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "packs/unpack/unpack_fixture.h"
#include "ui/tutorial/virtual_hand.h"
#include "ui/tutorial/virtual_hand_view.h"

namespace {

using State = RevealCardTutorial::State;

class RevealHintTest : public UnpackTest {
protected:
    void SetUp() override {
        UnpackTest::SetUp();
        alsoBuild = [this] {
            Object& canvas = Object::Create("Hints");
            canvas.Add<Canvas>();
            hand = &BuildVirtualHand(canvas);
            Object& words = canvas.AddChild("Words");
            words.transform.MakeRect();
            label = &words.Add<Label>();
            hints = &canvas.AddChild("Reveal Hint").Add<RevealCardTutorial>();
            hints->swipeText = words.Add<LocalizedLabel>();
            hints->ui = words;
        };
    }
    // Reads the enabled flag of an Image below the hand, so a hidden hand still exists and can be
    // asked again.
    bool HandShown() const { return hand->hand->GetInChildren<Image>(true)->Enabled(); }

    VirtualHand* hand = nullptr;
    Label* label = nullptr;
    RevealCardTutorial* hints = nullptr;
};

TEST_F(RevealHintTest, TheSwipeHintComesAtOnceThenAfterIdleTimeAndAFaceDownHitAsksForItsTap) {
    // Nothing is owned in the fresh save, so H1 is a new hit and comes up face down after C1.
    Open({"C1", "H1"}, false);
    TearOpen();
    // The first card can go after its wait: the hint shows as soon as it can.
    RunSeconds(0.9f);
    EXPECT_FALSE(HandShown());
    RunSeconds(0.2f);
    EXPECT_EQ(hints->CurrentState(), State::SwipeCard);
    EXPECT_TRUE(HandShown());

    // A press hides it; the next waits three idle seconds.
    Press(0.5f);
    EXPECT_FALSE(HandShown());
    Release(0.5f);
    // 2.8 s falls short of the three seconds, and the 0.4 s below brings the wait to 3.2 s, just
    // past them.
    RunSeconds(2.8f);
    EXPECT_FALSE(HandShown());
    RunSeconds(0.4f);
    EXPECT_TRUE(HandShown());

    SwipeRight();
    RunSeconds(0.3f);
    EXPECT_EQ(hints->CurrentState(), State::TapToReveal);
    EXPECT_FALSE(label->Text().empty());
    EXPECT_TRUE(HandShown());
    // Pressing anywhere reveals the hit and clears the words.
    Press(0.2f);
    EXPECT_EQ(hints->CurrentState(), State::None);
    EXPECT_TRUE(label->Text().empty());
    EXPECT_FALSE(HandShown());
    Release(0.2f);
}

}  // namespace

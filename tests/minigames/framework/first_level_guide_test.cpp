#include "minigames/framework/first_level_guide.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "support/hint_hand.h"
#include "support/ui_fixture.h"
#include "support/world_fixture.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

using Kind = Input::PointerEvent::Kind;

/// The least guide: its demonstration shows the hand and taps for ever, counting how often it was played; like every
/// guide, it puts the hand away when nothing is due any more.
class TappingGuide : public FirstLevelGuide {
public:
    int plays = 0;

    void SetDue(bool due) {
        if (this->due && !due) HideTutorial();
        this->due = due;
    }

protected:
    bool DemonstrationDue() const override { return due; }
    Routine DrawTutorial() override {
        ++plays;
        VirtualHand& hand = *VirtualHand::Instance();
        hand.Show();
        for (;;) co_await hand.Tap();
    }

private:
    bool due = true;
};

/// One frame: the pointer events it takes, whether a demonstration is due, and the hand and the plays after it.
struct Beat {
    std::vector<Kind> events;
    bool due;
    bool shown;
    int plays;
};

struct Fingers {
    std::string name;
    std::vector<Beat> beats;

    friend void PrintTo(const Fingers& fingers, std::ostream* out) { *out << fingers.name; }
};

/// The pointer's ways that every guide's loop must take alike; the guides differ only in when a demonstration is
/// due and what it shows.
class FirstLevelGuideTest : public WorldTest, public ::testing::WithParamInterface<Fingers> {
protected:
    void SetUp() override {
        RunUiPasses(world, this);
        world.Build([this] {
            hand = &AddHintHand();
            guide = &Object::Create("Guide").Add<TappingGuide>();
        });
    }

    VirtualHand* hand = nullptr;
    TappingGuide* guide = nullptr;
};

TEST_P(FirstLevelGuideTest, APressHidesTheDemonstrationAndTheLiftPlaysItAgainNeverUnderAFinger) {
    RunFrames(1);
    ASSERT_TRUE(HandShown(*hand)) << "a due demonstration plays at once";
    ASSERT_EQ(guide->plays, 1);
    for (size_t i = 0; i < GetParam().beats.size(); ++i) {
        const Beat& beat = GetParam().beats[i];
        for (const Kind kind : beat.events) Input::QueuePointer(kind, {20, 20});
        guide->SetDue(beat.due);
        RunFrames(1);
        EXPECT_EQ(HandShown(*hand), beat.shown) << "frame " << i + 1;
        EXPECT_EQ(guide->plays, beat.plays) << "frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fingers, FirstLevelGuideTest,
    ::testing::Values(
        Fingers{
            "HeldThenLifted",
            {{{Kind::Down}, true, false, 1}, {{}, true, false, 1}, {{Kind::Up}, true, false, 1}, {{}, true, true, 2}}},
        Fingers{"TappedWithinOneFrame", {{{Kind::Down, Kind::Up}, true, false, 1}, {{}, true, true, 2}}},
        // A lift and a new press in one frame leave the finger down: nothing plays until it lifts.
        Fingers{"LiftedAndPressedAgainWithinOneFrame",
                {{{Kind::Down}, true, false, 1},
                 {{Kind::Up, Kind::Down}, true, false, 1},
                 {{}, true, false, 1},
                 {{Kind::Up}, true, false, 1},
                 {{}, true, true, 2}}},
        // The finger came down while nothing was due, as when a drag takes a card the guide then waits on.
        Fingers{"DownBeforeTheDemonstrationFallsDue",
                {{{}, false, false, 1},
                 {{Kind::Down}, false, false, 1},
                 {{}, true, false, 1},
                 {{}, true, false, 1},
                 {{Kind::Up}, true, true, 2}}},
        // Pressed, then nothing due while the finger lifts (cards in flight): it plays once something is due again.
        Fingers{"LiftedWhileNothingWasDue",
                {{{Kind::Down}, true, false, 1},
                 {{}, false, false, 1},
                 {{Kind::Up}, false, false, 1},
                 {{}, true, false, 1},
                 {{}, true, true, 2}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace

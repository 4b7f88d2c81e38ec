/*
 * Plays clips on a small object tree and checks the poses, events and timing that reach the
 * objects. The fixture builds the tree and adds an animator whose default state is a looping spin;
 * tests switch to the one-shot "Open" when they need its curves. Time advances either through
 * world frames or by calling `Advance` directly where an exact pose matters. Expected values
 * follow from the linear curves.
 */
#include "engine/animation/animator_component.h"

#include <gtest/gtest.h>

#include "engine/text/allocation_counter.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "support/world_fixture.h"

namespace {

// Hears the events of its object's animator.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
};

// A pack that lifts, spins its lid past a full turn, fades its label and shows its glow.
std::shared_ptr<AnimatorController> PackController() {
    auto controller = std::make_shared<AnimatorController>();
    // Paths start at the animator's object, with an empty path meaning the object itself. The
    // fixture creates no "Missing/Child", so the tests of "Open" also show that such a curve does
    // not stop the others.
    controller->clips = {
        {.name = "Open",
         .length = 1.f,
         .curves = {{"", "localPosition.y", Curve::Linear(0.f, 0.f, 1.f, 2.f)},
                    {"Lid", "localEulerAngles.x", Curve::Linear(0.f, 0.f, 1.f, 400.f)},
                    {"Lid", "localEulerAngles.y", Curve::Linear(0.f, 10.f, 1.f, 10.f)},
                    {"Lid", "localScale", Curve::Linear(0.f, 1.f, 1.f, 2.f)},
                    {"Label", "alpha", Curve::Linear(0.f, 1.f, 1.f, 0.f)},
                    {"Glow/Core", "active", Curve::Linear(0.f, 0.f, 1.f, 1.f)},
                    {"Missing/Child", "localPosition.x", Curve::Linear(0.f, 0.f, 1.f, 1.f)},
                    {"", "colour.r", Curve::Linear(0.f, 0.f, 1.f, 1.f)}},
         .events = {{0.5f, "Halfway"}, {1.f, "Opened"}}},
        {.name = "Spin",
         .length = 4.f,
         .loop = true,
         .curves = {{"", "localEulerAngles.z", Curve::Linear(0.f, 0.f, 4.f, 360.f)}}},
    };
    controller->states = {{.name = "Idle", .clip = "Spin"}, {.name = "Open", .clip = "Open"}};
    controller->defaultState = "Idle";
    return controller;
}

class AnimatorComponents : public WorldTest {
protected:
    // Members are initialised before this body runs, so the animator exists before the label has
    // its `CanvasGroup`. The animator must still find it when it writes the alpha.
    AnimatorComponents() {
        lid.transform.SetLocalEulerAngles({0, 0, 0});
        label.Add<CanvasGroup>();
        core.SetActive(false);
    }

    // Declaration order matters: the children and components below are created from `pack`.
    Object& pack = Object::Create("Pack");
    Object& lid = pack.AddChild("Lid");
    Object& label = pack.AddChild("Label");
    Object& core = pack.AddChild("Glow").AddChild("Core");
    AnimatorComponent& animator = pack.Add<AnimatorComponent>(PackController());
    EventLog& events = pack.Add<EventLog>();
};

TEST_F(AnimatorComponents, WritesPosesOntoItsObjectAndTheObjectsBelow) {
    animator.Play("Open");
    RunSeconds(0.5f);
    // Height runs from 0 to 2 in a second, so half a second gives 1. A frame at 60 a second is
    // worth about 0.033, which the tolerance covers.
    EXPECT_NEAR(pack.transform.LocalPosition().y, 1.f, 0.04f);
    EXPECT_NEAR(label.Require<CanvasGroup>().alpha, 0.5f, 0.02f);
    EXPECT_NEAR(lid.transform.LocalScale().z, 1.5f, 0.02f);
    EXPECT_TRUE(core.ActiveSelf());
    // Goes half a second past the end, so the event list also shows that neither event is
    // repeated.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(pack.transform.LocalPosition().y, 2.f) << "a one-shot holds its last pose";
    EXPECT_EQ(events.heard, (std::vector<std::string>{"Halfway", "Opened"}));
}

TEST_F(AnimatorComponents, KeepsEulerAxesApartPastAFullTurn) {
    // Starting at 0.9 puts x at 0.9 * 400 = 360 degrees, exactly a full turn.
    animator.Play("Open", 0.9f);
    // A zero step writes the pose without moving time on.
    animator.Advance(0.f);
    const glm::quat expected = Transform::QuaternionFromEuler({360.f, 10.f, 0.f});
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(lid.transform.LocalRotation(), expected)), 1.f, 1e-5f);
    animator.Advance(0.1f);
    const glm::quat end = Transform::QuaternionFromEuler({400.f, 10.f, 0.f});
    EXPECT_NEAR(std::abs(glm::dot(lid.transform.LocalRotation(), end)), 1.f, 1e-5f)
        << "x went on past 360 without disturbing y";
}

TEST_F(AnimatorComponents, RunsOnScaledTimeUnlessAskedAndStartsOverWhenEnabledAgain) {
    RunSeconds(1);
    // The spin covers 360 degrees in 4 s, or 90 a second; one frame is 1.5 degrees, within the
    // tolerance of 2.
    EXPECT_NEAR(pack.transform.LocalEulerAngles().z, 90.f, 2.f) << "the default state spins a quarter a second";
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_NEAR(pack.transform.LocalEulerAngles().z, 90.f, 2.f) << "paused with the game";
    // The scale is still 0, so the next quarter turn can come from unscaled time alone.
    animator.unscaledTime = true;
    RunSeconds(1);
    EXPECT_NEAR(pack.transform.LocalEulerAngles().z, 180.f, 2.f);
    Time::SetTimeScale(1);

    animator.SetSpeed(2);
    animator.Play("Open");
    pack.SetActive(false);
    pack.SetActive(true);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.Speed(), 2) << "speed is the game's, not the state machine's";
}

TEST_F(AnimatorComponents, ASteadyFrameAllocatesNothing) {
    // Both states are played before counting, so that allocations made on first use stay out of
    // the measurement.
    animator.Play("Open");
    RunFrames(2);
    animator.Play("Idle");
    RunFrames(2);
    events.heard.reserve(8);  // the listener's own notes are not the animator's
    const size_t before = AllocationCounter::Count();
    RunFrames(30);
    animator.Play("Open");
    RunFrames(30);
    EXPECT_EQ(AllocationCounter::Count(), before);
}

TEST_F(AnimatorComponents, RefusesUnknownStatesAndWorksWithoutAController) {
    EXPECT_THROW(animator.Play("Close"), std::invalid_argument);
    auto& bare = Object::Create("Bare").Add<AnimatorComponent>();
    EXPECT_FALSE(bare.HasController());
    // `std::invalid_argument` derives from `std::logic_error`, so this check would accept either,
    // while the one for the unknown state is the stricter.
    EXPECT_THROW(bare.Play("Idle"), std::logic_error);
    // Frames must also pass without an exception when there is no controller.
    RunFrames(2);
}

}  // namespace

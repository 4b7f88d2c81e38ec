/*
 * Steps an Animator through hand-made controllers and checks, by what reaches a recording sink,
 * where its playhead stands, which state it is in and which events it raises. A test picks a state
 * with Play or sets parameters, advances with Update, then reads the sink, which holds no pose
 * until an Update has written one. Curve values are in seconds while Play, NormalizedTime and exit
 * times are fractions of a clip, so a check often converts between the two by the clip's length.
 * Each test builds its own controller, so one may be altered before an Animator is made from it
 * without touching the others.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/animation/property_sink.h"

namespace {

// Stands in for both sinks an Update can take. Values keep just the latest write for each
// "path:property" key, while events are appended in order with repeats, so double firing shows up.
struct Recorder : PropertySink, AnimationEventSink {
    std::map<std::string, float> values;
    std::vector<std::string> events;
    std::function<void(std::string_view)> onEvent;

    void SetFloat(std::string_view path, std::string_view property, float value) override {
        values[std::string(path) + ":" + std::string(property)] = value;
    }
    void OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        // Runs inside the animator's Update, after the name is recorded, so a listener that calls
        // Play re-enters the animator in the middle of a step.
        if (onEvent) onEvent(name);
    }
    // Throws std::out_of_range for a property that was never written, so a missing write can't
    // pass for a value of 0.
    float Value(const std::string& key) const { return values.at(key); }
};

// A clip whose one curve reads its own time in seconds, so a pose says exactly where the playhead is.
AnimationClip Clock(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    // The line from (0, 0) to (length, length) has slope 1: in a four-second clip the value 1.2
    // means 1.2 s, or 0.3 of the way through.
    return {.name = std::move(name),
            .length = length,
            .loop = loop,
            .curves = {{"Page", "localEulerAngles.x", Curve::Linear(0.f, 0.f, length, length)}},
            .events = std::move(events)};
}

// Returned as a mutable pointer so that tests can add clips, states and transitions before
// constructing the Animator. "Open" takes its position from a parameter; over four seconds its
// events at 1 s and 2 s sit at 0.25 and 0.5 of the clip.
std::shared_ptr<AnimatorController> PageController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->clips = {Clock("Bend", 2.f, false), Clock("Wave", 2.f, true),
                         Clock("Tear", 4.f, false, {{1.f, "Half"}, {2.f, "DropCards"}})};
    controller->states = {{.name = "Idle", .clip = "Wave"},
                          {.name = "Next Page", .clip = "Bend"},
                          {.name = "Open", .clip = "Tear", .timeParameter = "OpenTime"}};
    controller->parameters = {{"OpenTime"}, {"NotifyOn", AnimatorParameterType::Bool}};
    controller->defaultState = "Idle";
    return controller;
}

TEST(Animator, PlaysAStateFromANormalisedTimeAtItsSpeed) {
    Animator animator(PageController());
    Recorder sink;
    EXPECT_TRUE(animator.IsInState("Idle"));

    // A quarter of two seconds is 0.5 s; the half second that follows brings the playhead to 1 s,
    // which is half the clip.
    animator.Play("Next Page", 0.25f);
    animator.Update(0.5f, sink);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(sink.Value("Page:localEulerAngles.x"), 1.f);

    // At speed 1 / duration a two-second bend takes 0.65 s, then holds its last pose.
    animator.Play("Next Page");
    animator.SetSpeed(2.f / 0.65f);
    // 38 frames are 0.633 s, or 1.95 s of clip at this speed, just short of the end. The 39th
    // lands on the end give or take rounding, so a further whole second is played before the test
    // expects the state to have stopped.
    for (int frame = 0; frame < 38; ++frame) animator.Update(1.f / 60.f, sink);
    EXPECT_TRUE(animator.IsPlaying());
    animator.Update(1.f / 60.f, sink);
    animator.Update(1.f, sink);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.NormalizedTime(), 1.f);
    EXPECT_EQ(sink.Value("Page:localEulerAngles.x"), 2.f);

    // Shown at its end at once, as a closed cover is.
    animator.SetSpeed(1.f);
    animator.Play("Next Page", 1.f);
    // A step of zero length must still write the pose, or a page placed at its end would not show
    // there until time passed.
    animator.Update(0.f, sink);
    EXPECT_EQ(sink.Value("Page:localEulerAngles.x"), 2.f);
}

TEST(Animator, LoopsWrapAndParametersScrub) {
    Animator animator(PageController());
    Recorder sink;
    animator.Update(5.f, sink);
    // Five seconds of a two-second loop are 2.5 passes. The normalised time keeps the whole
    // passes, while the curve is read at the fraction alone: 0.5 of 2 s gives 1.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.5f);
    EXPECT_FLOAT_EQ(sink.Value("Page:localEulerAngles.x"), 1.f);
    EXPECT_TRUE(animator.IsPlaying());

    // A scrubbed state follows its parameter and ignores the clock.
    animator.Play("Open");
    animator.SetFloat("OpenTime", 0.3f);
    // Were the clock to count, ten seconds would run past the four-second clip; the parameter puts
    // the pose at 0.3 * 4 = 1.2 instead.
    animator.Update(10.f, sink);
    EXPECT_FLOAT_EQ(sink.Value("Page:localEulerAngles.x"), 1.2f);
    animator.SetFloat("OpenTime", 0.1f);
    animator.Update(0.f, sink);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.1f);
    EXPECT_FLOAT_EQ(sink.Value("Page:localEulerAngles.x"), 0.4f);
    EXPECT_FLOAT_EQ(animator.GetFloat("OpenTime"), 0.1f);
}

// The start is a normalised time and the steps are seconds; with a clip of one second both use the
// same scale.
struct EventCase {
    const char* what;
    bool loop;
    float start;
    std::vector<float> steps;
    std::vector<std::string> expected;
};

TEST(Animator, RaisesEachEventOncePerPass) {
    // A one-second clip with events at its start, middle and end.
    const EventCase cases[] = {
        {"small steps", false, 0.f, {0.1f, 0.4f, 0.25f, 0.25f, 0.3f}, {"Start", "Middle", "End"}},
        {"a step that ends on an event", false, 0.f, {0.5f, 0.5f, 0.5f}, {"Start", "Middle", "End"}},
        {"one long step", false, 0.f, {10.f}, {"Start", "Middle", "End"}},
        {"a start past an event", false, 0.6f, {0.2f, 0.4f}, {"End"}},
        {"a start on an event", false, 0.5f, {0.2f}, {"Middle"}},
        {"loops in small steps", true, 0.f, {0.3f, 0.3f, 0.3f, 0.3f}, {"Start", "Middle", "End", "Start"}},
        {"loops in one step",
         true,
         0.f,
         {2.6f},
         {"Start", "Middle", "End", "Start", "Middle", "End", "Start", "Middle"}},
        {"a loop entered on its end", true, 1.f, {0.5f}, {"Start", "Middle"}},
        {"no time passing", true, 0.3f, {0.f, 0.f}, {}},
    };
    // An event lying exactly on the start position fires, one before it does not, and one reached
    // at the end of a step is not repeated by the next. A step of 2.6 s crosses two whole passes
    // and the first 0.6 of a third, so "Start" and "Middle" come three times and "End" twice.
    // Entering a loop at 1 counts as the beginning of the next pass, so "End" stays silent.
    for (const auto& [what, loop, start, steps, expected] : cases) {
        auto controller = std::make_shared<AnimatorController>();
        // The events are listed out of time order, so the expected sequences hold only if firing
        // goes by time and not by position in the list.
        controller->clips = {Clock("Clip", 1.f, loop, {{1.f, "End"}, {0.f, "Start"}, {0.5f, "Middle"}})};
        controller->states = {{.name = "State", .clip = "Clip"}};
        Animator animator(controller);
        Recorder sink;
        animator.Play("State", start);
        // The recorder is passed twice, for poses and for events. Tests that leave out the third
        // argument listen to no events.
        for (const float step : steps) animator.Update(step, sink, &sink);
        EXPECT_EQ(sink.events, expected) << what;
    }
}

TEST(Animator, ScrubbedEventsFireWhenTheParameterPassesThem) {
    Animator animator(PageController());
    Recorder sink;
    animator.Play("Open");
    // "Half" lies at 0.25 and "DropCards" at 0.5. The step to 0.3 passes the first, the step to
    // 0.6 the second, and repeating 0.6 passes nothing. Going back to 0.4 crosses 0.5 but not
    // 0.25, which is why "Half" comes only once.
    for (const float openTime : {0.1f, 0.2f, 0.3f, 0.6f, 0.6f, 0.4f, 1.f}) {
        animator.SetFloat("OpenTime", openTime);
        animator.Update(1.f / 60.f, sink, &sink);
    }
    // Forwards past "Half" and "DropCards", back over "DropCards", and forwards over it again.
    EXPECT_EQ(sink.events, (std::vector<std::string>{"Half", "DropCards", "DropCards", "DropCards"}));
}

TEST(Animator, AListenerThatPlaysAnotherStateHasTheLastWord) {
    auto controller = PageController();
    controller->clips.push_back(Clock("Unpack", 1.f, false, {{0.2f, "DropCards"}, {0.4f, "Late"}}));
    controller->states.push_back({.name = "Unpack", .clip = "Unpack"});
    Animator animator(controller);
    Recorder sink;
    sink.onEvent = [&](std::string_view name) {
        if (name == "DropCards") animator.Play("Next Page", 0.5f);
    };
    animator.Play("Unpack");
    // This one step covers both events. The switch at 0.2 must drop "Late" at 0.4, and the 0.8 s
    // left over must not be spent on the new state, whose pose would then be 1.8 instead of 0.5 *
    // 2 = 1.
    animator.Update(1.f, sink, &sink);
    EXPECT_EQ(sink.events, std::vector<std::string>{"DropCards"});
    EXPECT_TRUE(animator.IsInState("Next Page"));
    EXPECT_FLOAT_EQ(sink.Value("Page:localEulerAngles.x"), 1.f);  // the new state's pose, written at once
}

TEST(Animator, TransitionsFollowBoolsAndExitTimes) {
    auto controller = PageController();
    controller->clips.push_back(Clock("Pulse", 0.5f, true));
    controller->states.push_back({.name = "Notify", .clip = "Pulse"});
    // A transition without a source state applies from whichever state is current. One with an
    // exit time needs no condition.
    controller->transitions = {
        {.from = "Idle", .to = "Notify", .conditions = {{"NotifyOn", AnimatorConditionMode::If}}},
        {.from = "Notify", .to = "Idle", .conditions = {{"NotifyOn", AnimatorConditionMode::IfNot}}},
        {.from = "Next Page", .to = "Idle", .hasExitTime = true, .exitTime = 1.f},
        {.to = "Next Page", .conditions = {{"OpenTime", AnimatorConditionMode::Greater, 0.5f}}},
    };
    Animator animator(controller);
    Recorder sink;
    animator.Update(0.1f, sink);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.SetBool("NotifyOn", true);
    animator.Update(0.1f, sink);
    EXPECT_TRUE(animator.IsInState("Notify"));
    EXPECT_EQ(sink.Value("Page:localEulerAngles.x"), 0.f);  // entered from its start within the same update
    animator.Update(0.1f, sink);
    EXPECT_TRUE(animator.IsInState("Notify"));
    animator.SetBool("NotifyOn", false);
    animator.Update(0.1f, sink);
    EXPECT_TRUE(animator.IsInState("Idle"));

    animator.Play("Next Page");
    // 1.9 s of a two-second clip is 0.95, below the exit time of 1. The next step reaches the end,
    // where a clip that does not loop still has to satisfy the exit.
    animator.Update(1.9f, sink);
    EXPECT_TRUE(animator.IsInState("Next Page"));
    animator.Update(0.2f, sink);
    EXPECT_TRUE(animator.IsInState("Idle"));

    // From any state, but never back into itself.
    animator.SetFloat("OpenTime", 0.7f);
    animator.Update(0.1f, sink);
    EXPECT_TRUE(animator.IsInState("Next Page"));
    // "OpenTime" is still above 0.5, so re-entry would put the playhead back to 0 in this update.
    // Half a second of the two-second clip gives 0.25 only if the state was left alone.
    animator.Update(0.5f, sink);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
}

TEST(Animator, RebindRestoresParametersAndTheDefaultState) {
    Animator animator(PageController());
    Recorder sink;
    animator.SetBool("NotifyOn", true);
    animator.Play("Open");
    animator.Rebind();
    // Checked without an Update in between: Rebind itself must restore the state, the parameters
    // and the playhead.
    EXPECT_FALSE(animator.GetBool("NotifyOn"));
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.NormalizedTime(), 0.f);
}

TEST(Animator, RefusesNamesItCannotResolve) {
    // Applies one change to an otherwise valid controller and returns a callable that constructs
    // an Animator from it. The trailing call in each check is what runs the constructor, so a
    // controller is refused when it is bound and not when the bad name is first used.
    const auto broken = [](auto change) {
        auto controller = PageController();
        change(*controller);
        return [controller] { Animator animator(controller); };
    };
    EXPECT_THROW(broken([](auto& c) { c.states[0].clip = "Missing"; })(), std::invalid_argument);
    EXPECT_THROW(broken([](auto& c) { c.states[2].timeParameter = "Missing"; })(), std::invalid_argument);
    EXPECT_THROW(broken([](auto& c) { c.defaultState = "Missing"; })(), std::invalid_argument);
    // Normalised times are fractions of the length, so it has to be above zero.
    EXPECT_THROW(broken([](auto& c) { c.clips[0].length = 0.f; })(), std::invalid_argument);
    EXPECT_THROW(broken([](auto& c) { c.transitions = {{.from = "Idle", .to = "Missing", .hasExitTime = true}}; })(),
                 std::invalid_argument);
    // All names resolve here, but a transition with neither a condition nor an exit time is
    // refused as well.
    EXPECT_THROW(broken([](auto& c) { c.transitions = {{.from = "Idle", .to = "Open"}}; })(), std::invalid_argument);

    Animator animator(PageController());
    EXPECT_THROW(animator.Play("Close"), std::invalid_argument);
    EXPECT_THROW(animator.SetFloat("Missing", 1.f), std::invalid_argument);
    // An index beyond the two parameters raises a different exception from an unknown name.
    EXPECT_THROW(animator.SetFloat(7, 1.f), std::out_of_range);
    // The refused Play must leave the current state as it was.
    EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace

/*
 * Drives the tween engine frame by frame through the world fixture and checks the values that
 * tweens write, the callbacks they run and the moment they end. A tween starts as soon as a Tweens
 * call makes it, calls chained on the handle adjust it, and RunFrames or RunSeconds then moves it
 * on in steps of 1/60 second. Timed checks run a little past the nominal end, so that the final
 * update has happened before an exact comparison. Sequences are covered for order, joined steps,
 * nesting, early completion and refusal of late changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/tweens/tween_engine.h"
#include "engine/tweens/tweens.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

class TweenTest : public WorldTest {
protected:
    // The base class is constructed before these initialisers run, so there is a world to create
    // the object in. The order of the two members matters too, because transform is taken from
    // object.
    Object& object = Object::Create("Target");
    Transform& transform = object.transform;
};

TEST_F(TweenTest, AMoveEasesOutQuadAndWritesTheEndValueExactly) {
    Tweens::LocalMove(transform, {1, 2, 3}, 0.5f);
    RunSeconds(0.25f);
    // OutQuad at half time has covered three quarters of the way.
    EXPECT_NEAR(transform.LocalPosition().x, 0.75f, 0.02f);
    // 0.55 seconds in all is past the 0.5 second duration. The comparison is exact, so the last
    // update must write the target itself and not an interpolated value close to it.
    RunSeconds(0.3f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TweenTest, JumpsAndPathsFollowTheirShapeAndLandExactly) {
    Transform& jumper = Object::Create("Jumper").transform;
    Tweens::Jump(jumper, {12, 0, 0}, 2, 2, 1).Ease(Ease::Linear);
    Tweens::Path(transform, {{10, 0, 0}, {10, 10, 0}}, 1).Ease(Ease::Linear);

    // 15 frames are 0.25 seconds of a one-second tween. The jump has covered 3 of its 12 units,
    // the path 5 of its 20.
    RunFrames(15);
    // A quarter of the way the first of two hops is at its top; a quarter of the path's twenty units is on its
    // first leg.
    EXPECT_NEAR(jumper.Position().x, 3, 1e-3);
    EXPECT_NEAR(jumper.Position().y, 2, 1e-3);
    EXPECT_NEAR(glm::distance(transform.Position(), glm::vec3(5, 0, 0)), 0, 1e-3);

    // 45 frames in all, three quarters of the way: the second hop is at its top, and 15 path units
    // are the 10 of the first leg and 5 of the second.
    RunFrames(30);
    EXPECT_NEAR(jumper.Position().x, 9, 1e-3);
    EXPECT_NEAR(jumper.Position().y, 2, 1e-3);
    EXPECT_NEAR(glm::distance(transform.Position(), glm::vec3(10, 5, 0)), 0, 1e-3);

    RunFrames(20);
    EXPECT_EQ(jumper.Position(), glm::vec3(12, 0, 0));
    EXPECT_EQ(transform.Position(), glm::vec3(10, 10, 0));
}

TEST_F(TweenTest, ElasticPeriodsAreInSecondsAndCurvesReplaceTheEase) {
    EaseSpec elastic{Ease::OutElastic};
    elastic.shape.period = 0.5f;
    float elasticValue = 0, curveValue = 0;
    Tweens::Value(0.f, 1.f, 2, [&](float v) { elasticValue = v; }).Ease(elastic);
    // Ease also takes a function from progress to eased progress. After a quarter of the time it
    // gives 0.25 * 0.25 = 0.0625.
    Tweens::Value(0.f, 1.f, 2, [&](float v) { curveValue = v; }).Ease([](float t) { return t * t; });

    RunFrames(30);
    // Half a second of a two-second tween is a period of a quarter of it.
    EaseShape quarter = elastic.shape;
    quarter.period = 0.25f;
    EXPECT_NEAR(elasticValue, Eases::Evaluate(Ease::OutElastic, 0.25f, quarter), 1e-4);
    EXPECT_NEAR(curveValue, 0.0625f, 1e-4);
}

TEST_F(TweenTest, SequenceStepsReadTheirStartWhenTheyBeginAndLeftoverTimeFlowsOn) {
    std::vector<std::string> log;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMoveX(transform, 1, 0.1f).Ease(Ease::Linear))
        .AppendCallback([&] { log.push_back("between x=" + std::to_string(transform.LocalPosition().x)); })
        .Append(Tweens::LocalMoveX(transform, 3, 0.1f).Ease(Ease::Linear))
        .Join(Tweens::LocalMoveY(transform, 5, 0.2f).Ease(Ease::Linear))
        .OnComplete([&] { log.push_back("complete"); });
    // The joined move starts together with the step before it, so the two overlap and the longer
    // one counts: 0.1 + 0.2 = 0.3 seconds.
    EXPECT_NEAR(sequence.Duration(), 0.3f, 1e-6f);

    // 8 frames of 1/60 s: 0.1333 s, so the second step has had 0.0333 s.
    RunFrames(8);
    EXPECT_EQ(log, (std::vector<std::string>{"between x=1.000000"}));
    // The second step runs from 1 to 3 and is a third of the way, at about 1.667. Had it read its
    // start when it was created, it would have run from 0 and stood at 1.
    EXPECT_NEAR(transform.LocalPosition().x, 1 + 2 * (8.f / 60 - 0.1f) / 0.1f, 1e-4f);
    RunSeconds(0.2f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(3, 5, 0));
    EXPECT_EQ(log.back(), "complete");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, AnEmptySequenceCompletesOnTheNextUpdate) {
    bool completed = false;
    // The handle is a temporary, and the sequence still runs after it is gone. Completion comes
    // from the next update, not from within OnComplete.
    Tweens::NewSequence().OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    RunFrames(1);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, KillRunsNoCallbackAndCompleteRunsAllThatRemain) {
    std::vector<std::string> log;
    Tween killed = Tweens::LocalMoveX(transform, 1, 1).OnComplete([&] { log.push_back("killed completed"); });
    RunFrames(2);
    killed.Kill();
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback([&] { log.push_back("a"); })
        .Append(Tweens::Scale(transform, 2, 1))
        .AppendCallback([&] { log.push_back("b"); })
        .OnComplete([&] { log.push_back("done"); });
    // These frames run the callback at time zero, so "a" is already in the log when Complete is
    // called and must not be added again.
    RunFrames(2);
    // Complete works at once, with no frame in between: it moves the scale to its end and runs the
    // remaining callbacks in their order.
    sequence.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "done"}));
    EXPECT_EQ(transform.LocalScale(), glm::vec3(2));
    EXPECT_FALSE(killed.IsActive());
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    bool completed = false;
    Tweens::LocalMoveX(transform, 1, 0.1f).OnComplete([&] { completed = true; });
    Destroy(object);
    RunSeconds(0.5f);
    EXPECT_FALSE(completed);
    // The tween has left the engine's count as well; it is not merely silent.
    EXPECT_EQ(world.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, YoyoFromRelativeAndLoops) {
    // One play goes out in 0.1 seconds and back in another 0.1, so after 0.21 seconds x is exactly
    // at its start again.
    Tweens::LocalMoveX(transform, 2, 0.1f).Ease(Ease::Linear).Yoyo();
    RunSeconds(0.1f);
    EXPECT_NEAR(transform.LocalPosition().x, 2, 1e-4f);
    RunSeconds(0.11f);
    EXPECT_EQ(transform.LocalPosition().x, 0);

    Tweens::Scale(transform, 1, 0.2f).From(0.f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(0)) << "From writes its value at once";
    RunSeconds(0.3f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1));

    transform.SetLocalPosition({1, 0, 0});
    // Relative makes the 1 an offset, and each incremental loop starts where the last one ended: 1
    // to 2, 2 to 3, 3 to 4.
    Tweens::LocalMoveX(transform, 1, 0.1f).Relative().Loops(3, LoopType::Incremental);
    RunSeconds(0.35f);
    EXPECT_NEAR(transform.LocalPosition().x, 4, 1e-4f);
}

TEST_F(TweenTest, RotatingBeyond360TurnsThroughEveryAngle) {
    // The turn is given as an axis and an angle, so -540 keeps its full length. It ends one and a
    // half turns back, which reads as 180.
    Tweens::LocalRotateBy(transform, {0, 1, 0}, -540, 1).Ease(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 90, 0.5f);  // -270 degrees so far
    RunSeconds(0.6f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 180, 1e-3f);
}

TEST_F(TweenTest, PunchAndShakeReturnExactlyToRest) {
    transform.SetLocalPosition({1, 1, 1});
    Tweens::PunchScale(transform, glm::vec3(0.2f), 0.4f, 5, 1);
    Tweens::ShakePosition(transform, 0.3f, glm::vec3(1), 10);
    // Both effects are still running here; 0.5 seconds in all is past the longer of them, the
    // punch of 0.4.
    RunSeconds(0.1f);
    EXPECT_NE(transform.LocalScale(), glm::vec3(1));
    RunSeconds(0.4f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1));
}

TEST_F(TweenTest, KillByObjectStopsAllItsTweensAndRoutinesCanAwaitATween) {
    struct Host : Component {};
    Host& host = object.Add<Host>();
    bool resumed = false;
    // A coroutine made from a lambda reads its captures through the closure object, so body has to
    // outlive the routine. Calling a temporary lambda here would leave the captures dangling.
    const auto body = [&]() -> Routine {
        co_await Tweens::LocalMoveX(transform, 5, 0.1f);
        resumed = true;
    };
    host.StartRoutine(body());
    RunFrames(1);
    Tweens::Scale(transform, 3, 1);
    // The two are the move the routine waits for and the scale. Only three frames run in the whole
    // test, 0.05 of the move's 0.1 seconds, so the routine can resume only because of the kill.
    EXPECT_EQ(Tweens::Kill(object), 2);
    RunFrames(2);
    EXPECT_TRUE(resumed) << "a killed tween ends the wait";
    EXPECT_FALSE(Tweens::IsTweening(object));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    // With a scale of 0 the ordinary tween gets no time and y stays at 0, while the unscaled one
    // finishes.
    Time::SetTimeScale(0);
    Tweens::LocalMoveX(transform, 1, 0.1f).Unscaled();
    Tweens::LocalMoveY(transform, 1, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 0, 0));
}

}  // namespace

namespace {

class SequenceNestingTest : public WorldTest {
protected:
    Object& object = Object::Create("Target");
};

TEST_F(SequenceNestingTest, SequencesNestAndRefuseStepsOnceTheyHaveStarted) {
    Transform& transform = object.transform;
    Sequence inner = Tweens::NewSequence();
    inner.Append(Tweens::LocalMoveX(transform, 1, 0.1f).Ease(Ease::Linear))
        .Append(Tweens::LocalMoveX(transform, 2, 0.1f).Ease(Ease::Linear));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.1f).Append(inner).Append(Tweens::LocalMoveY(transform, 1, 0.1f).Ease(Ease::Linear));
    // The nested sequence counts with its whole length: 0.1 of waiting, 0.2 inside and 0.1 for the
    // last move.
    EXPECT_NEAR(outer.Duration(), 0.4f, 1e-6f);
    // 0.25 seconds is 0.15 into the inner sequence, halfway through its second step, and before
    // the move along y begins.
    RunSeconds(0.25f);
    EXPECT_GT(transform.LocalPosition().x, 1);
    EXPECT_EQ(transform.LocalPosition().y, 0);

    LogCapture log;
    outer.AppendInterval(5);
    EXPECT_TRUE(log.Has("can't be changed after it has started"));
    // 0.55 seconds in all is past the original 0.4. Had the refused interval been added, the outer
    // sequence would still be active.
    RunSeconds(0.3f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(2, 1, 0));
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace

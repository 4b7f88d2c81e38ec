/*
 * Exercises how CameraManager cuts, glides and follows between named poses, and when it reports
 * completion. Completions and middle stage events are written to one shared list, so a single
 * comparison checks which callbacks ran, how often and in what order. The main camera's x shows
 * where the view is, and running seconds or frames moves the transitions on. A cut finishes within
 * the call, while a move needs time to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/camera_fixture.h"
#include "support/log_capture.h"

namespace {

class CameraManagerTest : public CameraTest {
protected:
    std::vector<std::string> calls;

    void SetUp() override {
        CameraTest::SetUp();
        // This order fixes the places that the expected numbers rely on: Shop at x = 0, Unpack at
        // 1, Binder at 2 and Stage at 3.
        for (const char* id : {"Shop", "Unpack", "Binder", "Stage"}) AddPose(id);
        CameraManager::OnTransitionMiddleStage.Add(
            this, [this](int index) { calls.push_back("stage " + std::to_string(index)); });
    }
    // The event is static and its handler captures this fixture, so it must be removed before the
    // fixture is destroyed; otherwise a later test's transition would call into a dead object.
    void TearDown() override { CameraManager::OnTransitionMiddleStage.RemoveAll(this); }

    // Makes a completion callback that owns its copy of the text and appends it to the shared list
    // when run.
    std::function<void()> Note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }
};

TEST_F(CameraManagerTest, ACutLandsAndCompletesInsideTheCallInAnyCase) {
    cameras->SwitchCamera("UNPACK", true, Note("done"));
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FLOAT_EQ(CameraX(), 1);
    EXPECT_FLOAT_EQ(main->fieldOfView, 41);
    // Identifiers are matched without regard to case and reported in lower case.
    EXPECT_EQ(cameras->CurrentCameraId(), "unpack");
}

TEST_F(CameraManagerTest, AnUnknownPoseNeverCompletesAndTheSamePoseCompletesAtOnce) {
    LogCapture log;
    cameras->SwitchCamera("Shop", true);
    cameras->SwitchCamera("Nowhere", true, Note("unknown"));
    EXPECT_TRUE(log.Has("There's no virtualCameras with the identifier nowhere"));
    cameras->SwitchCamera("shop", false, Note("same"));
    EXPECT_TRUE(log.Has("The current camera is already set to shop"));
    EXPECT_EQ(calls, std::vector<std::string>{"same"});
    EXPECT_FALSE(cameras->IsTransitioning());
}

// The target becomes the current camera as soon as a move starts, so asking for it again is
// answered like any request for the current pose. The running move keeps its own completion, which
// comes later.
TEST_F(CameraManagerTest, AskingForTheTargetOfARunningMoveCompletesAtOnceAndTheMoveGoesOn) {
    cameras->SwitchCamera("Shop", true);
    cameras->SwitchCamera("Unpack", false, Note("move"));
    RunSeconds(0.2f);
    cameras->SwitchCamera("unpack", false, Note("again"));
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
    RunSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"again", "move"}));
}

TEST_F(CameraManagerTest, ASecondManagerRemovesItself) {
    LogCapture log;
    Object& second = Object::Create("Second Cameras");
    second.Add<CameraManager>();
    EXPECT_TRUE(log.Has("Duplicate Singleton of type CameraManager!"));
    RunFrames(1);
    EXPECT_EQ(CameraManager::Instance(), cameras);
    EXPECT_EQ(world.ActiveScene().Find("Second Cameras"), nullptr);
}

TEST_F(CameraManagerTest, AMoveGlidesThroughItsMiddleStageThenCompletes) {
    cameras->SwitchCamera("Shop", true);
    CameraManager::Transition transition;
    transition.to = poses["Unpack"];
    transition.duration = 0.5f;
    transition.ease = Ease::Linear;
    // The leg to the middle stage takes 0.5 seconds and the final leg another 0.5. The samples at
    // 0.25, 0.55 and 1.05 seconds therefore fall halfway along the first leg, just past the stage,
    // and just past the end.
    transition.midStages.push_back({.camera = poses["Stage"], .duration = 0.5f});
    cameras->transitions.push_back(transition);

    cameras->SwitchCamera("Unpack", false, Note("done"));
    EXPECT_EQ(cameras->CurrentCameraId(), "unpack");
    RunSeconds(0.25f);
    EXPECT_NEAR(CameraX(), 1.5f, 0.1f);  // halfway from Shop (0) to Stage (3)
    RunSeconds(0.3f);
    EXPECT_EQ(calls, std::vector<std::string>{"stage 0"});
    RunSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"stage 0", "done"}));
    EXPECT_FLOAT_EQ(CameraX(), 1);
    EXPECT_FALSE(cameras->IsTransitioning());
}

// The list is searched in order and the entry starting at Binder does not fit a move from Shop.
// Had it been used, its 5 seconds would still be running at 0.2; the completion by then shows that
// the 0.1 second entry was taken.
TEST_F(CameraManagerTest, ATransitionFromAnotherPoseIsPassedOver) {
    cameras->SwitchCamera("Shop", true);
    CameraManager::Transition fromBinder;
    fromBinder.from = poses["Binder"];
    fromBinder.duration = 5;
    CameraManager::Transition fromAnywhere;
    fromAnywhere.duration = 0.1f;
    cameras->transitions = {fromBinder, fromAnywhere};
    cameras->SwitchCamera("Unpack", false, Note("done"));
    RunSeconds(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

// With no current pose there is nothing to glide from, so the camera is placed within the call.
// The completion still waits for a frame, unlike that of a cut.
TEST_F(CameraManagerTest, TheFirstMoveLandsAtOnceAndCompletesOnTheNextFrame) {
    cameras->SwitchCamera("Binder", false, Note("done"));
    EXPECT_FLOAT_EQ(CameraX(), 2);
    EXPECT_TRUE(calls.empty());
    RunFrames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(CameraManagerTest, AMoveDuringAMoveDropsTheFirstWithItsCompletion) {
    cameras->SwitchCamera("Shop", true);
    cameras->SwitchCamera("Unpack", false, Note("first"));
    RunSeconds(0.2f);
    cameras->SwitchCamera("Binder", false, Note("second"));
    // Long enough for the second move to finish, so a completion kept from the first would have
    // shown up in the list as well.
    RunSeconds(1.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(CameraX(), 2);
}

TEST_F(CameraManagerTest, ACutDuringAMoveCompletesTheMoveFirst) {
    CameraManager::Transition transition;
    // Neither end is named, so the entry applies to the move from Shop to Unpack. The earlier cut
    // to Shop reports no stage.
    transition.midStages.push_back({.camera = poses["Stage"], .duration = 0.5f});
    cameras->transitions.push_back(transition);
    cameras->SwitchCamera("Shop", true);
    cameras->SwitchCamera("Unpack", false, Note("move"));
    RunSeconds(0.1f);
    cameras->SwitchCamera("Binder", true, Note("cut"));
    // At 0.1 seconds the stage, due at 0.5, has not been reached. The cut plays out the rest of
    // the move inside its own call, stage event first, then the move's completion, and then its
    // own.
    EXPECT_EQ(calls, (std::vector<std::string>{"stage 0", "move", "cut"}));
    EXPECT_FLOAT_EQ(CameraX(), 2);
    // Further frames would reveal a leftover of the move, either by pulling the camera away from
    // Binder or by adding a fourth call.
    RunFrames(2);
    EXPECT_FLOAT_EQ(CameraX(), 2);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(CameraManagerTest, ASwitchMadeInsideACutsCompletionStands) {
    // The inner switch runs while the outer one is still on the stack, so the outer call must not
    // write its own target or position after running the callback.
    cameras->SwitchCamera("Shop", true, [this] { cameras->SwitchCamera("Binder", true); });
    EXPECT_EQ(cameras->CurrentCameraId(), "binder");
    RunFrames(2);
    EXPECT_FLOAT_EQ(CameraX(), 2);

    cameras->SwitchCamera("Unpack", true, [this] { cameras->SwitchCamera("Shop", false); });
    EXPECT_EQ(cameras->CurrentCameraId(), "shop");
    RunSeconds(0.5f);
    EXPECT_GT(CameraX(), 0.05f);  // gliding from Unpack, not from Binder
    EXPECT_LT(CameraX(), 0.95f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

// No new switch is made here: the camera takes up the current pose's position again as frames run.
TEST_F(CameraManagerTest, TheCameraFollowsAMovingPoseBetweenTransitions) {
    cameras->SwitchCamera("Shop", true);
    poses["Shop"]->GetTransform().SetPosition({5, 1, -10});
    RunFrames(1);
    EXPECT_FLOAT_EQ(CameraX(), 5);
}

TEST_F(CameraManagerTest, ADoubledIdentifierKeepsTheFirstPose) {
    LogCapture log;
    // This spelling differs from the fixture's key, so the pose is placed at x = 4 and the entry
    // for Shop stays. Landing at x = 0 thus proves that the first pose was kept.
    AddPose("shop");
    EXPECT_TRUE(log.Has("There's already another virtualCamera with the identifier shop"));
    cameras->SwitchCamera("Shop", true);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    // GetCamera accepts a state name: the ending State is dropped before the lookup, and an
    // unknown name gives null instead of an error.
    EXPECT_EQ(cameras->GetCamera("ShopState"), poses["Shop"]);
    EXPECT_EQ(cameras->GetCamera("NowhereState"), nullptr);
}

TEST_F(CameraManagerTest, ABlendIsClampedAndABentOneCurvesTowardsItsMidPoint) {
    const CameraData from{{0, 0, 0}, {1, 0, 0, 0}, 30};
    const CameraData to{{10, 0, 0}, Transform::QuaternionFromEuler({0, 90, 0}), 50};
    Object& bend = Object::Create("Bend");
    bend.transform.SetPosition({5, 10, 0});

    const CameraData straight = CameraDataExtensions::Lerp(from, to, 0.5f);
    EXPECT_FLOAT_EQ(straight.Position.x, 5);
    EXPECT_FLOAT_EQ(straight.FOV, 40);
    EXPECT_NEAR(Transform::EulerFromQuaternion(straight.Rotation).y, 45, 1e-3);
    EXPECT_FLOAT_EQ(CameraDataExtensions::Lerp(from, to, 2).Position.x, 10);

    const CameraData bent = CameraDataExtensions::Lerp(from, to, 0.5f, bend.transform);
    EXPECT_FLOAT_EQ(bent.Position.x, 5);
    // These values match a quadratic curve with the bend as control point: at one half, y is 0.5 *
    // 10 = 5 and x is 0.5 * 5 + 0.25 * 10 = 5. The curve is drawn towards the bend but does not
    // pass through it, which would give y = 10.
    EXPECT_FLOAT_EQ(bent.Position.y, 5);
    EXPECT_FLOAT_EQ(bent.FOV, 40);
}

}  // namespace

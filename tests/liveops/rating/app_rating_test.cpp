/*
 * Tests the rating popup and the store review behind it. ShowPopup() asks for the popup,
 * RateAndReview() closes it and runs a request followed by a launch, and only a launch without an
 * error marks the rating as done in the player save. The review client is scripted, so each step
 * can be made to fail and its calls counted. Both steps take frames, so the tests must let frames
 * pass before they look at the outcome.
 */
#include "liveops/rating/app_rating.h"

#include <gtest/gtest.h>

#include "core/camera/camera_manager.h"
#include "core/camera/virtual_camera.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "support/authored_world.h"

namespace {

/// Counts the steps the marketplace was asked for and fails the ones it is told to.
class ScriptedReviewClient final : public IReviewClient {
public:
    // An error of 0 means the step succeeded; other values are handed back to the caller as they
    // are.
    int requestError = 0, launchError = 0, requests = 0, launches = 0;

    Routine RequestReviewFlow(int& error) override {
        ++requests;
        // The error is written only after the wait, so the caller's variable has to live until the
        // routine has finished.
        co_await Wait::NextFrame();
        error = requestError;
    }
    Routine LaunchReviewFlow(int& error) override {
        ++launches;
        // Keeps the review open for a few frames, so that a second launch would have time to
        // overlap the first.
        co_await Wait::Frames(3);
        error = launchError;
    }
};

class AppRatingTest : public AuthoredWorldTest {
protected:
    void SetUp() override {
        AuthoredWorldTest::SetUp();
        Wake();
        AppRating::SetReviewClient(client);
        world->Build([this] {
            Object& root = Object::Create("Rating");
            canvas = &root.Add<Canvas>();
            rating = &root.Add<AppRating>();
            rating->canvas = canvas;
            rating->popup = &root.AddChild("Popup");
        });
        RunFrames(1);
    }
    void TearDown() override {
        // The client is held statically and would otherwise stay in use for the next test.
        AppRating::SetReviewClient(nullptr);
        world.reset();
        AuthoredWorldTest::TearDown();
    }
    bool RatingDone() const { return SaveLoadManager::Instance().playerSave.ratingDone; }

    std::shared_ptr<ScriptedReviewClient> client = std::make_shared<ScriptedReviewClient>();
    Canvas* canvas = nullptr;
    AppRating* rating = nullptr;
};

TEST_F(AppRatingTest, ALaunchedReviewMarksTheRatingDoneAndThePopupNeverShowsAgain) {
    AppRating::ShowPopup();
    RunFrames(3);
    EXPECT_TRUE(rating->IsShown());
    // Gives the opening animation time to bring the popup to full size.
    RunFrames(20);
    EXPECT_NEAR(rating->popup->transform.LocalScale().x, 1, 1e-4f);

    // Confirming twice in a row leaves one review running.
    rating->RateAndReview();
    rating->RateAndReview();
    EXPECT_FALSE(rating->IsShown());
    // The request takes one frame and the launch three, so ten frames cover the whole review.
    RunFrames(10);
    EXPECT_EQ(client->launches, 1);
    EXPECT_TRUE(RatingDone());
    AppRating::ShowPopup();
    RunFrames(3);
    EXPECT_FALSE(rating->IsShown());
}

TEST_F(AppRatingTest, AFailedRequestOrLaunchLeavesTheRatingToAskAgain) {
    // The first pair fails at the request, the second gets past it and fails at the launch. Ten
    // frames let each review end before the next round changes the codes.
    for (const auto& [request, launch] : {std::pair{3, 0}, std::pair{0, 5}}) {
        client->requestError = request;
        client->launchError = launch;
        rating->RateAndReview();
        RunFrames(10);
        EXPECT_FALSE(RatingDone()) << request << " " << launch;
    }
    EXPECT_TRUE(log.Has("AppRating RequestFlow: 3"));
    EXPECT_TRUE(log.Has("AppRating LaunchFlow: 5"));
    // Declining saves nothing, so the next box asks again.
    AppRating::ShowPopup();
    RunFrames(3);
    rating->CloseUI();
    AppRating::ShowPopup();
    RunFrames(3);
    EXPECT_TRUE(rating->IsShown());
}

TEST_F(AppRatingTest, ThePopupWaitsForTheCameraMoveThatTheBoxsEndSetsOff) {
    CameraManager* cameras = nullptr;
    world->Build([&] {
        Camera& main = Object::Create("Main Camera").Add<Camera>();
        cameras = &Object::Create("Cameras").Add<CameraManager>();
        cameras->mainCamera = &main;
        // The identifiers are the names by which SwitchCamera() finds the two poses.
        for (const char* id : {"PromoBox", "Binder"}) {
            Object& pose = Object::Create(std::string(id) + " Pose");
            pose.Add<Camera>();
            pose.Add<VirtualCamera>().identifier = id;
        }
    });
    RunFrames(1);
    cameras->SwitchCamera("PromoBox", true);

    AppRating::ShowPopup();
    // The popup is asked for one frame before the camera starts to move, as when a box closes. It
    // must not take the still camera of that first frame as leave to open.
    RunFrames(1);
    cameras->SwitchCamera("Binder", false);
    // Three frames are enough to show the popup in the first test; here the running camera move
    // has to hold it back.
    RunFrames(3);
    ASSERT_TRUE(cameras->IsTransitioning());
    EXPECT_FALSE(rating->IsShown());
    RunFrames(300);
    EXPECT_FALSE(cameras->IsTransitioning());
    EXPECT_TRUE(rating->IsShown());
}

}  // namespace

/*
 * Tests the components that fit the scene to the screen, the camera and the pointer: safe area
 * anchors, field of view, culling, shake, parallax and turning to the mouse. A test sets the
 * screen, camera or input, runs frames so the components can react, then reads the transform, lens
 * or layer they changed. Screen size and input are global, so they are put back afterwards. Much
 * of the expected geometry follows from the aspect ratio, width divided by height.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/services/device/horizontal_fov.h"
#include "core/services/device/look_at_mouse.h"
#include "core/services/device/rendering_optimizer.h"
#include "core/services/device/safe_area_contents_ui.h"
#include "core/services/device/safe_area_manager.h"
#include "core/services/device/screen_shake.h"
#include "core/services/device/sprite_parallax.h"
#include "core/services/random/random.h"
#include "engine/input/input.h"
#include "engine/render/camera_view.h"
#include "engine/render/scene_components.h"
#include "support/world_fixture.h"

namespace {

// Stands in for a drawn layer and records what the parallax stack tells it. The starting values
// differ from the first ones expected, so a call that never came would be noticed.
struct Layer : Component, ISpriteLayer {
    int order = 99;
    bool visible = false;
    void SetSortingOrder(int value) override { order = value; }
    void SetVisible(bool value) override { visible = value; }
};

class DeviceAdaptationTest : public WorldTest {
protected:
    void TearDown() override { Screen::SetSize({1080, 2340}); }
};

TEST_F(DeviceAdaptationTest, SafeAreaContentsFollowEveryChangeAsScreenFractions) {
    Screen::SetSize({1000, 2000});
    Object& canvas = Object::Create("Canvas");
    world.Build([&] {
        canvas.Add<SafeAreaManager>();
        Object& contents = canvas.AddChild("Contents");
        contents.transform.MakeRect().sizeDelta = {0, 0};
        contents.Add<SafeAreaContentsUI>();
    });
    int raised = 0;
    // The address of the counter is the key for unsubscribing. The handler refers to this local,
    // so it has to be removed before the test returns.
    SafeAreaManager::OnSafeAreaChanged.Add(&raised, [&](glm::vec4) { ++raised; });
    const RectLayout& layout = canvas.Child(0).transform.Layout();

    RunFrames(2);
    // Two frames but one event: it is raised when the area changes, not on every frame.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(layout.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(layout.anchorMax, glm::vec2(1, 1));

    // The area is x, y, width, height in pixels, so the vertical anchors are 100 / 2000 = 0.05 and
    // (100 + 1800) / 2000 = 0.95.
    Screen::SetSize({1000, 2000}, {0, 100, 1000, 1800});
    RunFrames(2);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(layout.anchorMin, glm::vec2(0, 0.05f));
    EXPECT_EQ(layout.anchorMax, glm::vec2(1, 0.95f));
    SafeAreaManager::OnSafeAreaChanged.RemoveAll(&raised);
}

TEST_F(DeviceAdaptationTest, ADefaultShakeFadesFromItsAmplitudeAndRestsWhereItBegan) {
    // A fixed seed repeats the same offsets on every run, which the lower bound on the early ones
    // relies on.
    Random::Seed(17);
    Object& rig = Object::Create("Rig");
    rig.transform.SetLocalPosition({1, 2, 3});
    ScreenShake& shake = rig.Add<ScreenShake>();
    shake.Shake(0, -1, -1);

    float early = 0, late = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        const float offset = glm::length(rig.transform.LocalPosition() - glm::vec3(1, 2, 3));
        // The amplitude runs in a line from 0.75 to 0.25 over 0.5 s.
        const float amplitude = 0.75f - 0.5f * (static_cast<float>(frame) / 30.f);
        // Each offset is bounded by the amplitude of its own frame. At frame 10, the first late
        // one, that is 0.75 - 0.5 * 10 / 30 = 0.583, which is why the late maximum stays below
        // 0.6.
        ASSERT_LE(offset, amplitude + 1e-4f) << frame;
        (frame < 10 ? early : late) = std::max(frame < 10 ? early : late, offset);
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, 0.6f);
    RunFrames(2);
    // The comparison is exact, so the shake has to put back the position it started from and leave
    // no rounding remainder.
    EXPECT_EQ(rig.transform.LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(shake.Enabled());
}

TEST_F(DeviceAdaptationTest, TheCameraEasesTowardsTheFieldOfViewThatKeepsItsWidth) {
    Screen::SetSize({1080, 2340});
    Object& eye = Object::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 30;
    HorizontalFOV& fov = eye.Add<HorizontalFOV>();
    fov.horizontalfov = 40;

    const float wanted = CameraView::VerticalFieldOfView(40, 1080.f / 2340.f);
    RunFrames(1);
    // The first frame closes a sixth of the gap. At that pace, three seconds leave a difference
    // far below the tolerance.
    EXPECT_NEAR(camera.fieldOfView, 30 + (wanted - 30) / 6, 1e-3);
    RunSeconds(3);
    EXPECT_NEAR(camera.fieldOfView, wanted, 1e-3);

    // The same horizontal angle now comes with limits of 10 and 50. The vertical angle it asks
    // for, about 76.5 degrees, exceeds the upper limit, so the camera settles at 50.
    fov.SetFov(40, 10, 50);
    RunSeconds(3);
    EXPECT_NEAR(camera.fieldOfView, 50, 1e-3);

    float h = 0, low = 0, high = 0;
    // Despite its name, this call fills its arguments with the current settings, and it leaves the
    // camera as it is.
    fov.SetParameters(h, low, high);
    EXPECT_EQ(glm::vec3(h, low, high), glm::vec3(40, 10, 50));
    EXPECT_NEAR(camera.fieldOfView, 50, 1e-3);
}

TEST_F(DeviceAdaptationTest, AStatePoseShowsTheReferenceWidthOnNarrowScreensAndTheReferenceHeightOnWideOnes) {
    // Passing the inverse aspect turns the conversion round, from a vertical angle to the
    // horizontal one it shows. For 40 degrees on a 1080 x 2340 screen that is about 19 degrees.
    const float referenceWidth = CameraView::VerticalFieldOfView(40, 2340.f / 1080.f);
    const struct {
        glm::ivec2 screen;
        bool widened;
    } cases[] = {{{1080, 2340}, false}, {{540, 960}, false}, {{540, 1260}, true}, {{400, 1200}, true}};
    // The reference aspect is 1080 / 2340 = 0.46. 540 x 960 is wider at 0.56 and keeps the 40
    // degrees, while 540 x 1260 (0.43) and 400 x 1200 (0.33) are narrower and need a larger
    // vertical angle.
    for (const auto& c : cases) {
        Screen::SetSize(c.screen);
        Camera& lens = Object::Create("Pose").Add<Camera>();
        HorizontalFOV::KeepReferenceFraming(lens, 40);
        const float aspect = static_cast<float>(c.screen.x) / static_cast<float>(c.screen.y);
        // Set at once, and held there by the frames that follow.
        for (int frame = 0; frame < 2; ++frame) {
            const float shownWidth = CameraView::VerticalFieldOfView(lens.fieldOfView, 1 / aspect);
            if (c.widened) {
                EXPECT_GT(lens.fieldOfView, 40.1f) << c.screen.x << "x" << c.screen.y;
                EXPECT_NEAR(shownWidth, referenceWidth, 1e-3) << c.screen.x << "x" << c.screen.y;
            } else {
                EXPECT_NEAR(lens.fieldOfView, 40, 1e-3) << c.screen.x << "x" << c.screen.y;
            }
            RunFrames(1);
        }
    }
}

TEST_F(DeviceAdaptationTest, OtherTabsDrawOnlyTheInterface) {
    Camera* camera = nullptr;
    RenderingOptimizer* optimizer = nullptr;
    world.Build([&] {
        optimizer = &Object::Create("Optimizer").Add<RenderingOptimizer>();
        camera = &Object::Create("Main Camera").Add<Camera>();
    });
    RunFrames(1);
    optimizer->TabSelected(false);
    // Only bit 5 is set, so the camera draws that single layer, while ~0u below means all of them.
    EXPECT_EQ(camera->cullingMask, 1u << 5);
    optimizer->TabSelected(true);
    EXPECT_EQ(camera->cullingMask, ~0u);
    optimizer->TabSelected(false);
    // Disposal happens while another tab is selected, so it has to restore the full mask itself,
    // or the camera would stay limited.
    optimizer->ShopDisposed();
    EXPECT_EQ(camera->cullingMask, ~0u);
}

TEST_F(DeviceAdaptationTest, AParallaxStackSpreadsItsLayersAndHidesThemFromBehind) {
    Object& eye = Object::Create("Main Camera");
    eye.Add<Camera>();
    eye.transform.SetPosition({0, 0, -10});
    Object& stack = Object::Create("Stack");
    world.Build([&] {
        for (const char* name : {"Top", "Middle", "Bottom"}) stack.AddChild(name).Add<Layer>();
        stack.Add<SpriteParallax>();
    });
    RunFrames(1);
    const auto layer = [&](size_t i) -> const Layer& { return *stack.Child(i).Get<Layer>(); };
    EXPECT_EQ(glm::ivec3(layer(0).order, layer(1).order, layer(2).order), glm::ivec3(0, -1, -2));
    // The last layer stays at 0 and each earlier one lies 0.1 nearer the camera at z = -10, which
    // puts the first of three at -0.2.
    EXPECT_EQ(stack.Child(0).transform.LocalPosition().z, -0.2f);
    EXPECT_EQ(stack.Child(1).transform.LocalPosition().z, -0.1f);
    EXPECT_EQ(stack.Child(2).transform.LocalPosition().z, 0.f);
    EXPECT_TRUE(layer(0).visible);  // the stack's forward points away from the camera

    // Half a turn about the vertical axis points the stack's forward back at the camera, which
    // makes DOT negative and hides the layers.
    stack.transform.SetEulerAngles({0, 180, 0});
    RunFrames(1);
    EXPECT_LT(stack.Get<SpriteParallax>()->DOT, 0);
    EXPECT_FALSE(layer(0).visible);
    EXPECT_FALSE(layer(2).visible);
}

TEST_F(DeviceAdaptationTest, AnObjectTurnsToFollowThePointer) {
    Screen::SetSize({1000, 2000});
    Object::Create("Main Camera").Add<Camera>();
    Object& follower = Object::Create("Follower");
    follower.transform.SetPosition({0, 0, 10});
    follower.Add<LookAtMouse>();

    // The host's input pass takes queued events; a bare world has none, so the test takes them itself.
    Input::QueuePointer(Input::PointerEvent::Kind::Move, {500, 1000});
    Input::BeginFrame();
    RunFrames(1);
    EXPECT_LT(glm::length(follower.transform.Forward() - glm::vec3(0, 0, 1)), 1e-4f);
    // The first pointer was the centre of the 1000 x 2000 screen, so the follower looked straight
    // ahead. This one is at the right edge at the same height, so its forward has to gain a
    // positive x.
    Input::QueuePointer(Input::PointerEvent::Kind::Move, {1000, 1000});
    Input::BeginFrame();
    RunFrames(1);
    EXPECT_GT(follower.transform.Forward().x, 0.1f);
    Input::Reset();
}

}  // namespace

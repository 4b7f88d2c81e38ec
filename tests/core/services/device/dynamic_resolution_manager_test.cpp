/*
 * Drives the resolution manager three ways: with frame rates handed straight to CheckScale, with
 * simulated frames that it measures itself, and with a pipeline that acts on cameras and a light
 * in the scene. The current pipeline is a global set before each test and cleared after it, and a
 * manager picks it up in its first frame. So a test has to install or change the pipeline before
 * that frame for its values to count as the defaults, and after it for them to count as the
 * present state.
 */
#include "core/services/device/dynamic_resolution_manager.h"

#include <gtest/gtest.h>

#include "core/services/device/debug_readout.h"
#include "core/services/device/fps_manager.h"
#include "core/services/device/render_pipeline.h"
#include "engine/input/input.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_components.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "platform/window.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

// Bare storage for the two values the manager moves. The initial 1 and 40 become the defaults a
// manager remembers when it starts against a fresh copy.
struct FakePipeline : RenderPipeline {
    float scale = 1, shadows = 40;
    float RenderScale() const override { return scale; }
    void SetRenderScale(float value) override { scale = value; }
    float ShadowDistance() const override { return shadows; }
    void SetShadowDistance(float value) override { shadows = value; }
};

class DynamicResolutionTest : public WorldTest {
protected:
    void SetUp() override { RenderPipeline::SetCurrent(&pipeline); }
    // The pipeline is a member of the fixture, so the global pointer must let go of it before the
    // fixture is gone.
    void TearDown() override { RenderPipeline::SetCurrent(nullptr); }

    /// A manager that has started: it takes the pipeline and its defaults then.
    DynamicResolutionManager& Manager() {
        DynamicResolutionManager& manager = Object::Create("Quality").Add<DynamicResolutionManager>();
        RunFrames(1);
        return manager;
    }

    FakePipeline pipeline;
};

TEST_F(DynamicResolutionTest, ACheckStepsTheScaleAndShadowsAgainstTheExpectedBand) {
    struct Case {
        float scale, shadows, fps, scaleAfter, shadowsAfter;
    };
    // At scale 1 the band is 54 to 55: 56 can't raise the scale further, 54.5 lies inside, 53
    // costs one step of 0.05. At 0.5 the scale is at its floor, so 44, under the lower end of 45,
    // switches the shadows off instead. Off they stay at 50, inside the band; 56 brings back both
    // a step of scale and the 40.
    for (const Case& c : {Case{1, 40, 56, 1, 40}, Case{1, 40, 54.5f, 1, 40}, Case{1, 40, 53, 0.95f, 40},
                          Case{0.5f, 40, 44, 0.5f, 0}, Case{0.5f, 40, 46, 0.5f, 40}, Case{0.5f, 0, 50, 0.5f, 0},
                          Case{0.5f, 0, 56, 0.55f, 40}, Case{0.75f, 40, 49, 0.7f, 40}}) {
        pipeline = {};
        DynamicResolutionManager& manager = Manager();  // remembers 40 as the shadow distance to come back to
        // Set only after the manager has started, so that a case beginning with shadows at 0
        // doesn't turn 0 into the default.
        pipeline.scale = c.scale;
        pipeline.shadows = c.shadows;
        manager.CheckScale(c.fps);
        EXPECT_FLOAT_EQ(pipeline.scale, c.scaleAfter) << c.scale << " at " << c.fps << " fps";
        EXPECT_EQ(pipeline.shadows, c.shadowsAfter) << c.scale << " at " << c.fps << " fps";
    }
}

TEST_F(DynamicResolutionTest, TheBandFollowsTheScaleAndIsCappedAt55) {
    DynamicResolutionManager& manager = Manager();
    manager.CheckScale(60);
    EXPECT_FLOAT_EQ(manager.LowerRange(), 54);
    EXPECT_FLOAT_EQ(manager.UpperRange(), 55);
    pipeline.scale = 0.5f;
    // 50 lies between 45 and 55, so this check recomputes the band for 0.5 without moving the
    // scale away from it.
    manager.CheckScale(50);
    EXPECT_FLOAT_EQ(manager.LowerRange(), 45);
    // The 0 is the measured frame rate: one frame isn't enough for a measurement, and the rate
    // passed to CheckScale isn't kept as one.
    EXPECT_EQ(manager.ReadoutText(), "DRS: 0.5 0 (45-55)");
}

TEST_F(DynamicResolutionTest, ItMeasuresInScaledTimeAndPutsTheDefaultsBackWhenDestroyed) {
    DynamicResolutionManager& manager = Manager();
    RunSeconds(1.1f);
    EXPECT_NEAR(manager.Fps(), 60, 0.5);
    // At 0.8 the band tops out at 55, so a steady 60 frames a second earns a step up, once game time runs.
    pipeline.scale = 0.8f;
    Time::SetTimeScale(0);
    // Five seconds of frames would be time for more than one step up, but none of it counts while
    // game time stands still.
    RunSeconds(5);
    EXPECT_FLOAT_EQ(pipeline.scale, 0.8f);
    Time::SetTimeScale(1);
    // Long enough for one check and too short for two, which would have reached 0.9.
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(pipeline.scale, 0.85f);

    Destroy(manager);
    // The removal takes effect in a frame, and with it the scale goes from 0.85 back to the 1
    // found at the start.
    RunFrames(1);
    EXPECT_FLOAT_EQ(pipeline.scale, 1);
}

TEST_F(DynamicResolutionTest, TheReadoutsShowAtTheTopOnlyWhileSwitchedOnAndNeverOverEachOther) {
    Screen::SetSize({1080, 2340}, {0, 0, 1080, 2240});  // a notch takes the top 100 pixels
    Object& device = Object::Create("Device");
    FPSManager& frames = device.Add<FPSManager>();
    DynamicResolutionManager& quality = device.Add<DynamicResolutionManager>();
    Scene& scene = device.GetScene();
    // Readouts are made on first use: while they have never been switched on, there is no object
    // at all, not even an inactive one.
    RunFrames(1);
    EXPECT_EQ(scene.Find("Frame Time Readout"), nullptr);
    EXPECT_EQ(scene.Find("Dynamic Resolution Readout"), nullptr);

    frames.guiActive = quality.guiActive = true;
    RunSeconds(2.5f);  // the smoothed frame time settles and one scale check has set the band
    struct Expected {
        const char* name;
        const char* text;
        glm::vec2 at;
    };
    // Too narrow for two 600-pixel readouts side by side, the resolution's stands a line under the frame time's.
    for (const Expected& e :
         {Expected{"Frame Time Readout", "16.7 ms (60 fps)", {20, -250}},
          Expected{"Dynamic Resolution Readout", "DRS: 1.0 60 (54-55)", {20, -(250 + 2340.f * 2 / 100)}}}) {
        SCOPED_TRACE(e.name);
        Object* readout = scene.Find(e.name);
        ASSERT_NE(readout, nullptr);
        EXPECT_TRUE(readout->ActiveSelf());
        const Label& label = *readout->GetInChildren<Label>(true);
        EXPECT_EQ(label.Text(), e.text);
        EXPECT_EQ(label.GetTransform().Layout().anchoredPosition, e.at);
        EXPECT_EQ(label.GetStyle().size, 46);
        EXPECT_EQ(label.color, glm::vec4(0, 0, 0.5f, 1));
    }

    // Twice as wide as the layout's reference, the canvas scales by two: the two lines stand at the top corners.
    Screen::SetSize({2160, 4680});
    RunFrames(1);
    const auto at = [&](const char* name) {
        return scene.Find(name)->GetInChildren<Label>(true)->GetTransform().Layout().anchoredPosition;
    };
    // Without a notch, the margins of 20 and 150 pixels halve to 10 and 75 canvas units. The
    // second readout starts at (2160 - 600) / 2 = 780 units, which leaves its 600 pixels flush
    // with the right edge.
    EXPECT_EQ(at("Frame Time Readout"), glm::vec2(10, -75));
    EXPECT_EQ(at("Dynamic Resolution Readout"), glm::vec2((2160 - 600) / 2, -75));

    // Once made, the readouts are kept and merely deactivated; they go when their component is
    // destroyed.
    frames.guiActive = quality.guiActive = false;
    RunFrames(1);
    EXPECT_FALSE(scene.Find("Frame Time Readout")->ActiveSelf());
    EXPECT_FALSE(scene.Find("Dynamic Resolution Readout")->ActiveSelf());
    Destroy(device);
    RunFrames(1);
    EXPECT_EQ(scene.Find("Frame Time Readout"), nullptr);
    // The screen size is global and would otherwise carry over into the tests that run next.
    Screen::SetSize({1080, 2340});
}

TEST_F(DynamicResolutionTest, WithoutAPipelineItLogsAndStaysOff) {
    // SetUp has already installed the fake, so it has to go before the manager starts. The log
    // capture must also be in place by then, as the error comes in that first frame.
    RenderPipeline::SetCurrent(nullptr);
    LogCapture log;
    DynamicResolutionManager& manager = Manager();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("pipeline"), std::string::npos);
    // At 10 frames a second a working manager would step down; here the call has to return without
    // touching the null pipeline.
    manager.CheckScale(10);
    RunSeconds(3);
    EXPECT_EQ(manager.Fps(), 0);
}

TEST_F(DynamicResolutionTest, TheScenePipelineScalesTheScreensCamerasAndSwitchesTheLightsShadows) {
    Window window({.size = {16, 16}, .offscreen = true});
    RenderTarget picture({8, 8});
    Camera& main = Object::Create("Main").Add<Camera>();
    Camera& overlay = Object::Create("Overlay").Add<Camera>();
    Camera& lens = Object::Create("Lens").Add<Camera>();
    lens.target = &picture;
    DirectionalLight& light = Object::Create("Sun").Add<DirectionalLight>();
    light.shadowDistance = 30;

    SceneRenderPipeline scene;
    EXPECT_EQ(scene.ShadowDistance(), 30);
    scene.SetRenderScale(0.7f);
    EXPECT_EQ(main.renderScale, 0.7f);
    EXPECT_EQ(overlay.renderScale, 0.7f);
    EXPECT_EQ(lens.renderScale, 1.f);  // drawn at its picture's own size
    // A distance of 0 is expressed by turning the light's shadows off, and reads back as 0 while
    // they are off.
    scene.SetShadowDistance(0);
    EXPECT_FALSE(light.shadows);
    EXPECT_EQ(scene.ShadowDistance(), 0);
    scene.SetShadowDistance(30);
    EXPECT_TRUE(light.shadows);
}

TEST_F(DynamicResolutionTest, BuiltWithTheSceneItComesBackToTheLightsShadowDistance) {
    SceneRenderPipeline scene;
    RenderPipeline::SetCurrent(&scene);
    DynamicResolutionManager* manager = nullptr;
    DirectionalLight* light = nullptr;
    // The manager is added before the light exists, so it can't take its defaults on being added.
    // It finds the 30 because it starts after the whole build.
    world.Build([&] {
        manager = &Object::Create("Quality").Add<DynamicResolutionManager>();
        light = &Object::Create("Sun").Add<DirectionalLight>();
        light->shadowDistance = 30;
    });
    RunFrames(1);
    scene.SetRenderScale(0.5f);
    manager->CheckScale(40);
    EXPECT_FALSE(light->shadows);
    // 60 is above the band, so the scale goes to 0.55 and the shadows return in the same check.
    manager->CheckScale(60);
    EXPECT_TRUE(light->shadows);
    EXPECT_EQ(light->shadowDistance, 30);
    manager->CheckScale(40);  // back down to 0.5
    // The first check spent itself on the step from 0.55 to 0.5; at the floor the second one
    // switches the shadows off.
    manager->CheckScale(40);
    ASSERT_FALSE(light->shadows);
    Destroy(*manager);  // before the pipeline it holds goes
    RunFrames(1);
    EXPECT_TRUE(light->shadows);
    EXPECT_EQ(scene.RenderScale(), 1);
}

}  // namespace

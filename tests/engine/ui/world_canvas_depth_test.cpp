#include <gtest/gtest.h>

#include "engine/host/host.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/clock.h"
#include "platform/window_image.h"
#include "support/paths.h"

namespace {

// A world canvas: a plain square of `colour`, `side` units wide, at `z` in front of the camera.
Object& Sign(const char* name, float z, float side, glm::vec4 colour) {
    Object& holder = Object::Create(name);
    holder.transform.SetPosition({0, 0, z});
    Object& sign = holder.AddChild("Canvas");
    sign.transform.MakeRect().sizeDelta = {100, 100};
    sign.transform.SetLocalScale(glm::vec3(side / 100));
    sign.Add<Canvas>().mode = Canvas::Mode::World;
    sign.Add<Image>().color = colour;
    return holder;
}

// Words on a card behind another card must not show through the one in front, also while a slow device draws the
// 3D world at a reduced scale.
class WorldCanvasDepth : public ::testing::TestWithParam<float> {};

TEST_P(WorldCanvasDepth, AWorldCanvasBehindAnOpaqueSurfaceIsHiddenAndANearerOneDrawsOverAFartherOne) {
    VirtualClock clock{UtcTime{}};
    Host host(clock, {.assets = BakedAssetsPath(), .size = {100, 100}, .offscreen = true, .silent = true});
    ShaderLibrary shaders(BakedAssetsPath() / "shaders");
    Object& camera = Object::Create("Camera");
    camera.transform.SetPosition({0, 0, -20});
    auto& lens = camera.Add<Camera>();
    lens.clearColor = glm::vec4(0, 0, 0, 1);
    lens.renderScale = GetParam();
    Object& wall = Object::Create("Wall");
    auto& renderer = wall.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({4, 4}));
    auto red = std::make_shared<Material>(shaders.Get("standard:UNLIT"));
    red->SetColor("_BaseColor", glm::vec4(1, 0, 0, 1));
    renderer.material = red;
    // Made nearest first: the far sign must still draw first, or it would cover the near one.
    Sign("Before", -2, 1, glm::vec4(0, 1, 0, 1));
    Sign("Behind", 2, 8, glm::vec4(1));
    host.Frame(false);

    const PixelImage image = host.Capture();
    // The green sign stands in front, in the middle; the white one, bigger, lies behind the red wall.
    EXPECT_EQ(glm::ivec3(image.At(50, 50)), glm::ivec3(0, 255, 0));
    EXPECT_EQ(glm::ivec3(image.At(50, 38)), glm::ivec3(255, 0, 0));
    // Past the wall's edge nothing hides the white sign.
    EXPECT_EQ(glm::ivec3(image.At(50, 22)), glm::ivec3(255, 255, 255));
    for (const auto& root : host.GetWorld().ActiveScene().Roots()) root->SetActive(false);
}

INSTANTIATE_TEST_SUITE_P(RenderScales, WorldCanvasDepth, ::testing::Values(1.f, 0.8f));

// A lens: a camera that draws into a texture also paints the words in front of it there, when asked.
TEST(WorldCanvasDepthLens, ACameraDrawingIntoATextureCarriesTheWorldCanvasesItSeesWhenAsked) {
    VirtualClock clock{UtcTime{}};
    Host host(clock, {.assets = BakedAssetsPath(), .size = {100, 100}, .offscreen = true, .silent = true});
    ShaderLibrary shaders(BakedAssetsPath() / "shaders");
    RenderTarget target({32, 32});
    Object& lens = Object::Create("Lens");
    lens.transform.SetPosition({0, 0, -20});
    auto& lensCamera = lens.Add<Camera>();
    lensCamera.main = false;
    lensCamera.depth = -1;
    lensCamera.target = &target;
    lensCamera.clearColor = glm::vec4(0, 0, 1, 1);
    Sign("Words", 0, 4, glm::vec4(0, 1, 0, 1));
    // The screen shows only the texture, on a quad far from the words.
    Object& screen = Object::Create("Screen");
    screen.transform.SetPosition({100, 0, 0});
    auto& picture = screen.Add<MeshRenderer>();
    picture.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({8, 8}));
    auto shown = std::make_shared<Material>(shaders.Get("standard:UNLIT"));
    shown->SetColor("_BaseColor", glm::vec4(1));
    shown->SetTexture("_BaseMap", target.ColorTexture());
    picture.material = shown;
    Object& camera = Object::Create("Camera");
    camera.transform.SetPosition({100, 0, -10});
    camera.Add<Camera>().clearColor = glm::vec4(0, 0, 0, 1);
    host.Frame(false);

    EXPECT_EQ(glm::ivec3(host.Capture().At(50, 50)), glm::ivec3(0, 0, 255)) << "left to the main camera by default";
    lensCamera.drawsWorldCanvases = true;
    EXPECT_EQ(glm::ivec3(host.Capture().At(50, 50)), glm::ivec3(0, 255, 0));
    for (const auto& root : host.GetWorld().ActiveScene().Roots()) root->SetActive(false);
}

// Words are drawn only where they can be seen: a canvas turned away from the camera, as on a card lying face down,
// or one wholly out of view costs no draw, and turned back into view it shows again.
TEST(WorldCanvasCulling, ACanvasSeenFromBehindOrOutOfViewIsNotDrawn) {
    VirtualClock clock{UtcTime{}};
    Host host(clock, {.assets = BakedAssetsPath(), .size = {100, 100}, .offscreen = true, .silent = true});
    Object& camera = Object::Create("Camera");
    camera.transform.SetPosition({0, 0, -20});
    camera.Add<Camera>().clearColor = glm::vec4(0, 0, 0, 1);
    Object& sign = Sign("Sign", 0, 4, glm::vec4(0, 1, 0, 1));
    host.Frame(false);
    const auto frame = [&] {
        const glm::ivec3 centre(host.Capture().At(50, 50));
        return std::pair(centre, host.TakeStats().uiDrawCalls);
    };

    const auto [facing, facingCalls] = frame();
    EXPECT_EQ(facing, glm::ivec3(0, 255, 0));
    sign.transform.SetLocalEulerAngles({0, 180, 0});
    const auto [behind, behindCalls] = frame();
    EXPECT_EQ(behind, glm::ivec3(0));
    EXPECT_EQ(behindCalls, facingCalls - 1);
    sign.transform.SetLocalEulerAngles({0, 0, 0});
    sign.transform.SetPosition({30, 0, 0});
    EXPECT_EQ(frame().second, facingCalls - 1) << "out of view";
    sign.transform.SetPosition({6, 0, 0});
    EXPECT_EQ(frame().second, facingCalls) << "over the edge of the view";
    for (const auto& root : host.GetWorld().ActiveScene().Roots()) root->SetActive(false);
}

}  // namespace

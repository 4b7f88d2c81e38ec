/*
 * Draws whole scenes into windows, reads the pixels back and saves each shot as a PNG for a person
 * to look at. The assertions stay loose where lighting is involved, comparing mean brightness
 * between two frames or against a floor, and are exact for UI pixels and draw counts. Most tests
 * draw offscreen through the shared fixture; one opens a real window and presents frames. Pixels
 * are read after drawing and before any present.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/mesh_builders.h"
#include "engine/render/render_fixture.h"
#include "engine/render/test_scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr glm::ivec2 Portrait{540, 1170};

// Creating a folder that already exists is not an error, so tests can ask for paths in any order.
std::filesystem::path ShotPath(std::string_view name) {
    const auto folder = BakedAssetsPath().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Mean of the red, green and blue levels on a 0 to 255 scale; a pure red area gives 85. `max` is
// exclusive, and the rectangle must not be empty, or the division is by zero.
float Brightness(const PixelImage& image, glm::ivec2 min, glm::ivec2 max) {
    float sum = 0.f;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) {
            const auto p = image.At(x, y);
            sum += float(p.r) + float(p.g) + float(p.b);
        }
    return sum / float((max.x - min.x) * (max.y - min.y) * 3);
}

class RenderScene : public RenderTest {
protected:
    // The tests below use absolute pixel positions, which only fit this size and not the fixture's
    // default of 64 by 64.
    RenderScene() : RenderTest(Portrait) {}
};

TEST_F(RenderScene, DrawsTheTableWithShadowsUnderTheUi) {
    TestScene scene(*renderer, *shaders);
    scene.DrawFrame(window.DrawableSize(), 0.5f);
    // Taken as a copy, since the second frame changes the renderer's own counts before these are
    // checked.
    const auto stats = renderer->Stats();
    const PixelImage lit = window.ReadPixels();
    lit.SavePng(ShotPath("render_scene.png"));

    // Everything else stays as in the first frame, so any difference in brightness comes from the
    // shadows. The fixture makes a new renderer for each test, so the switch need not be put back.
    renderer->light.shadows = false;
    scene.DrawFrame(window.DrawableSize(), 0.5f);
    const PixelImage unshadowed = window.ReadPixels();

    EXPECT_GT(stats.shadowDrawCalls, 0);
    EXPECT_GT(stats.drawCalls, stats.shadowDrawCalls);
    EXPECT_EQ(renderer->Stats().shadowDrawCalls, 0);
    // The floating cards throw shadows on the table somewhere in the middle of the frame.
    const glm::ivec2 middle{0, 450}, end{540, 800};
    EXPECT_LT(Brightness(lit, middle, end), Brightness(unshadowed, middle, end) - 2.f);
    // The top bar covers the top of the 3D frame in both.
    EXPECT_EQ(lit.At(270, 20), unshadowed.At(270, 20));
}

TEST_F(RenderScene, AReducedRenderScaleStillFillsTheFrame) {
    TestScene scene(*renderer, *shaders);
    scene.DrawFrame(window.DrawableSize(), 0.5f);
    const PixelImage full = window.ReadPixels();
    scene.renderScale = 0.5f;
    scene.DrawFrame(window.DrawableSize(), 0.5f);
    const PixelImage half = window.ReadPixels();
    half.SavePng(ShotPath("render_scene_half_scale.png"));

    // The world looks about the same, only softer; the UI on top is drawn at full resolution either way.
    EXPECT_NEAR(Brightness(half, {0, 300}, {540, 900}), Brightness(full, {0, 300}, {540, 900}), 6.f);
    EXPECT_EQ(half.At(160, 1080), full.At(160, 1080));
}

TEST(RenderWindow, DrawsTheSameSceneOnScreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Window window({.size = Portrait, .vsync = false});
    ShaderLibrary shaders(BakedAssetsPath() / "shaders");
    Renderer renderer(shaders);
    {
        TestScene scene(renderer, shaders);
        for (int frame = 0; frame < 30; ++frame) {
            window.PollEvents();
            scene.DrawFrame(window.DrawableSize(), 0.5f + float(frame) / 60.f);
            // The last frame is not presented yet: after a swap the back buffer's contents are
            // undefined, so it must be read first.
            if (frame < 29) window.Present();
        }
        const PixelImage shot = window.ReadPixels();
        shot.SavePng(ShotPath("render_window.png"));
        EXPECT_EQ(shot.size, window.DrawableSize());
        EXPECT_GT(Brightness(shot, {0, 300}, {540, 900}), 40.f);
        window.Present();
    }
}

}  // namespace

namespace {

class RenderShapes : public RenderTest {
protected:
    RenderShapes() : RenderTest({540, 540}) {}
};

TEST_F(RenderShapes, PackPageAndBoxStandInTheLight) {
    const auto colour = [&](glm::vec4 base, float smoothness) {
        auto material = std::make_unique<Material>(shaders->Get("standard"));
        material->SetColor("_BaseColor", base).SetFloat("_Smoothness", smoothness);
        return material;
    };
    const auto foil = colour({0.94f, 0.26f, 0.54f, 1.f}, 0.8f), paper = colour({1.f, 0.96f, 0.86f, 1.f}, 0.f),
               wood = colour({0.79f, 0.5f, 0.25f, 1.f}, 0.2f), night = colour({0.27f, 0.16f, 0.5f, 1.f}, 0.4f);
    // A page is a thin sheet, so culling is turned off to keep whichever side faces the camera.
    paper->state.cull = CullMode::None;
    const Mesh pack(MeshBuilder::Pack()), page(MeshBuilder::Page({}, 0.35f)), box(MeshBuilder::Box({5.f, 3.f, 5.f})),
        floor(MeshBuilder::Box({60.f, 1.f, 60.f}));
    // The matrices apply from right to left: pitch about x, then yaw about y, then the move. A
    // pitch of 90 degrees turns the page's y axis onto z, laying it down.
    const auto pose = [](glm::vec3 at, float yaw, float pitch) {
        return glm::rotate(glm::rotate(glm::translate(glm::mat4(1.f), at), glm::radians(yaw), {0, 1, 0}),
                           glm::radians(pitch), {1, 0, 0});
    };
    // Items hold plain pointers, so the meshes and materials above must outlive the draw.
    const DrawItem items[] = {
        {.world = glm::translate(glm::mat4(1.f), {0, -0.5f, 0}), .mesh = &floor, .material = wood.get()},
        {.world = pose({-4.f, 5.5f, 2.f}, 20.f, 10.f), .mesh = &pack, .material = foil.get()},
        {.world = pose({1.f, 0.02f, -3.f}, 0.f, 90.f), .mesh = &page, .material = paper.get()},
        {.world = pose({5.f, 1.5f, 4.f}, 30.f, 0.f), .mesh = &box, .material = night.get()},
    };
    CameraView camera{.worldToCamera = CameraView::LookAt({0, 14, -20}, {0, 2, 1}),
                      .fieldOfView = 45.f,
                      .clearColor = glm::vec4(0.1f, 0.06f, 0.25f, 1.f)};
    renderer->BeginFrame(window.DrawableSize());
    renderer->Draw(camera, items);
    const auto shot = window.ReadPixels();
    shot.SavePng(ShotPath("render_shapes.png"));
    EXPECT_EQ(renderer->Stats().culled, 0);
    // Four different meshes with four materials leave nothing to share, so each item costs one
    // call once shadow and screen pass calls are taken off.
    EXPECT_EQ(SceneDrawCalls(), 4);
}

}  // namespace

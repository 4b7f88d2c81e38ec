#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace {

constexpr glm::vec4 Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1}, Black{0, 0, 0, 1};

glm::mat4 At(glm::vec3 position, float size = 1.f) {
    return glm::scale(glm::translate(glm::mat4(1.f), position), glm::vec3(size));
}

/// Draws flat colours seen straight on: an orthographic camera at z = -10 showing -1 to 1 in x and y.
class Drawing : public RenderTest {
protected:
    Drawing() { camera.clearColor = Black; }

    Material& Unlit(glm::vec4 colour, RenderState state = {}) {
        auto& material = *materials.emplace_back(std::make_unique<Material>(shaders->Get("standard:UNLIT"), state));
        material.SetColor("_BaseColor", colour);
        return material;
    }

    PixelImage Draw(std::span<const DrawItem> items) {
        renderer->BeginFrame(window.DrawableSize());
        renderer->Draw(camera, items);
        return window.ReadPixels();
    }

    static glm::ivec4 Centre(const PixelImage& image) { return glm::ivec4(image.At(32, 32)); }

    /// A white floor lit straight into the picture and seen from the side, with `caster` held over it, casting its
    /// shadow onto it and receiving none.
    std::vector<DrawItem> ShadowScene(const Mesh& caster) {
        auto& lit = *materials.emplace_back(std::make_unique<Material>(shaders->Get("standard")));
        lit.SetColor("_BaseColor", glm::vec4(1.f)).SetFloat("_Smoothness", 0.f);
        renderer->light.direction = {0.f, 0.f, 1.f};
        camera.worldToCamera = CameraView::LookAt({-3, -3, -10}, {0, 0, 2});
        camera.orthographicSize = 2.f;
        return {
            {.world = At({0, 0, 2}), .mesh = &ground, .material = &lit},
            {.world = At({0.5f, 0.5f, 0}, 0.3f),
             .mesh = &caster,
             .material = &lit,
             .castsShadows = true,
             .receivesShadows = false},
        };
    }

    CameraView camera{.worldToCamera = CameraView::LookAt({0, 0, -10}, {0, 0, 0}),
                      .orthographic = true,
                      .orthographicSize = 1.f,
                      .farClip = 100.f};
    Mesh quad{MeshBuilder::Quad({2.f, 2.f})};
    Mesh ground{MeshBuilder::Quad({2.f, 2.f})};
    std::vector<std::unique_ptr<Material>> materials;
};

TEST_F(Drawing, APropertyBlockOverridesTheMaterialForItsDrawOnly) {
    auto& red = Unlit(Red);
    PropertyBlock blue;
    blue.SetColor("_BaseColor", Blue);
    camera.viewport = {0.f, 0.f, 1.f, 1.f};
    const DrawItem items[] = {
        {.world = At({-0.5f, 0, 0}, 0.5f), .mesh = &quad, .material = &red, .properties = &blue},
        {.world = At({0.5f, 0, 0}, 0.5f), .mesh = &quad, .material = &red},
    };
    const auto image = Draw(items);
    EXPECT_EQ(glm::ivec4(image.At(16, 32)), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(glm::ivec4(image.At(48, 32)), glm::ivec4(255, 0, 0, 255));  // no leftover of the block
    EXPECT_EQ(SceneDrawCalls(), 2);
}

// Small meshes of one material share a call wherever they stand, each still drawn in its own place; a different
// material between them in depth neither splits the batch nor is hidden by it.
TEST_F(Drawing, SmallMeshesOfOneMaterialShareOneCall) {
    auto &red = Unlit(Red), &blue = Unlit(Blue);
    PropertyBlock none;
    const DrawItem items[] = {
        {.world = At({-0.5f, -0.5f, 0}, 0.4f), .mesh = &quad, .material = &red},
        {.world = At({0, 0, -1}, 0.2f), .mesh = &quad, .material = &blue},
        {.world = At({0.5f, -0.5f, 1}, 0.4f), .mesh = &quad, .material = &red, .properties = &none},
        {.world = At({-0.5f, 0.5f, 2}, 0.4f), .mesh = &quad, .material = &red},
        {.world = At({0.5f, 0.5f, 3}, 0.4f), .mesh = &quad, .material = &red},
    };
    const auto image = Draw(items);
    for (const glm::ivec2& corner : {glm::ivec2(16, 16), glm::ivec2(48, 16), glm::ivec2(16, 48), glm::ivec2(48, 48)})
        EXPECT_EQ(glm::ivec4(image.At(corner.x, corner.y)), glm::ivec4(255, 0, 0, 255)) << corner.x << ' ' << corner.y;
    EXPECT_EQ(Centre(image), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(SceneDrawCalls(), 2);
}

TEST_F(Drawing, OpaqueDrawsHideWhatIsBehindThemWhateverTheOrder) {
    auto &red = Unlit(Red), &blue = Unlit(Blue);
    const DrawItem items[] = {
        {.world = At({0, 0, 1}), .mesh = &quad, .material = &blue},
        {.world = At({0, 0, 0}, 0.5f), .mesh = &quad, .material = &red},
        {.world = At({0, 0, 2}), .mesh = &quad, .material = &blue},
    };
    EXPECT_EQ(Centre(Draw(items)), glm::ivec4(255, 0, 0, 255));
}

TEST_F(Drawing, TransparentDrawsBlendFromTheBackToTheFront) {
    // Submitted near first: only sorting makes the far one blend under the near one.
    auto& nearRed = Unlit({1, 0, 0, 0.5f}, RenderState::Transparent());
    auto& farBlue = Unlit({0, 0, 1, 0.5f}, RenderState::Transparent());
    const DrawItem items[] = {
        {.world = At({0, 0, 0}), .mesh = &quad, .material = &nearRed},
        {.world = At({0, 0, 3}), .mesh = &quad, .material = &farBlue},
    };
    const auto centre = Centre(Draw(items));
    EXPECT_NEAR(centre.r, 128, 2);
    EXPECT_NEAR(centre.b, 64, 2);
}

TEST_F(Drawing, TransparentDrawsComeAfterAllOpaqueOnes) {
    auto& glass = Unlit({1, 1, 1, 0.5f}, RenderState::Transparent());
    auto& blue = Unlit(Blue);
    const DrawItem items[] = {
        {.world = At({0, 0, 0}), .mesh = &quad, .material = &glass},
        {.world = At({0, 0, 1}), .mesh = &quad, .material = &blue},
    };
    const auto centre = Centre(Draw(items));
    EXPECT_NEAR(centre.r, 128, 2);
    EXPECT_EQ(centre.b, 255);
}

TEST_F(Drawing, TheCullingMaskAndTheFrustumLeaveItemsOut) {
    auto& red = Unlit(Red);
    const DrawItem items[] = {
        {.world = At({0, 0, 0}), .mesh = &quad, .material = &red, .layer = 5},
        {.world = At({0, 0, -20}), .mesh = &quad, .material = &red},  // behind the camera
        {.world = At({9, 0, 0}), .mesh = &quad, .material = &red},    // off to the side
    };
    renderer->light.shadows = false;
    camera.cullingMask = ~(1u << 5);
    EXPECT_EQ(Centre(Draw(items)), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(SceneDrawCalls(), 0);
    EXPECT_EQ(renderer->Stats().culled, 2);

    camera.cullingMask = 1u << 5;
    EXPECT_EQ(Centre(Draw(items)), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(SceneDrawCalls(), 1);
}

// A flat part that shows only its front, turned away from the camera (a card's face as it lies face down), is left
// out, through a perspective camera as well as an orthographic one. A part that bends, one drawn from both sides and
// one mirrored are drawn.
TEST_F(Drawing, AFlatPartTurnedAwayFromTheCameraIsLeftOut) {
    const Mesh card{MeshBuilder::Card({.size = {2, 2}})};
    EXPECT_TRUE(card.Flat(0) && card.Flat(1));
    EXPECT_FALSE(card.Flat(2) || card.Flat(-1)) << "the rim bends round, and the faces look two ways";
    auto& red = Unlit(Red);
    RenderState bothSides;
    bothSides.cull = CullMode::None;
    auto& twoSided = Unlit(Red, bothSides);
    const glm::mat4 turned = glm::rotate(glm::mat4(1.f), glm::radians(180.f), glm::vec3(0, 1, 0));
    const glm::mat4 mirrored = glm::scale(turned, glm::vec3(-1, 1, 1));
    renderer->light.shadows = false;
    struct Case {
        const char* what;
        glm::mat4 world;
        Material* material;
        bool drawn;
    };
    for (const bool perspective : {false, true}) {
        camera.orthographic = !perspective;
        for (const Case& c :
             {Case{"facing", glm::mat4(1.f), &red, true}, Case{"turned away", turned, &red, false},
              Case{"drawn from both sides", turned, &twoSided, true}, Case{"mirrored", mirrored, &red, true}}) {
            const DrawItem items[] = {{.world = c.world, .mesh = &card, .material = c.material, .subMesh = 0}};
            const glm::ivec4 centre = Centre(Draw(items));
            EXPECT_EQ(SceneDrawCalls(), c.drawn ? 1 : 0) << c.what << (perspective ? ", in perspective" : "");
            EXPECT_EQ(centre, c.drawn ? glm::ivec4(255, 0, 0, 255) : glm::ivec4(0, 0, 0, 255)) << c.what;
        }
    }
}

TEST_F(Drawing, AViewportDrawsAndClearsOnlyItsPart) {
    auto& red = Unlit(Red);
    renderer->BeginFrame(window.DrawableSize());
    CameraView full = camera;
    full.clearColor = Green;
    renderer->Draw(full, {});
    camera.viewport = {0.5f, 0.f, 0.5f, 1.f};
    const DrawItem items[] = {{.world = At({0, 0, 0}, 0.2f), .mesh = &quad, .material = &red}};
    renderer->Draw(camera, items);
    const auto image = window.ReadPixels();
    EXPECT_EQ(glm::ivec4(image.At(10, 32)), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(glm::ivec4(image.At(60, 5)), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(glm::ivec4(image.At(48, 32)), glm::ivec4(255, 0, 0, 255));  // the middle of the right half
}

TEST_F(Drawing, ACameraCanDrawIntoATextureThatAnotherDrawShows) {
    RenderTarget target({16, 16}, {.samples = 4});
    CameraView offscreen = camera;
    offscreen.target = &target;
    offscreen.clearColor = Green;
    renderer->BeginFrame(window.DrawableSize());
    renderer->Draw(offscreen, {});

    auto& shown = Unlit(glm::vec4(1.f));
    shown.SetTexture("_BaseMap", target.ColorTexture());
    const DrawItem items[] = {{.mesh = &quad, .material = &shown}};
    renderer->Draw(camera, items);
    EXPECT_EQ(Centre(window.ReadPixels()), glm::ivec4(0, 255, 0, 255));
}

TEST_F(Drawing, TheLightCastsAShadowThatCanBeSwitchedOff) {
    const auto items = ShadowScene(quad);
    const auto shadowed = Draw(items);
    renderer->light.shadows = false;
    const auto plain = Draw(items);

    int darker = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) darker += shadowed.At(x, y).r + 20 < plain.At(x, y).r;
    EXPECT_GT(darker, 20);    // a patch of floor lies in shadow
    EXPECT_LT(darker, 1000);  // and only a patch
}

// The map covers no more than what is in view, so a light told to cast shadows a long way still draws a small
// caster's shadow as sharp as one told to cast them just that far.
TEST_F(Drawing, AFarShadowDistanceKeepsTheMapFittedToWhatIsInView) {
    const auto items = ShadowScene(quad);
    renderer->light.shadows = false;
    const auto plain = Draw(items);
    renderer->light.shadows = true;
    const auto shadowOf = [&](float distance) {
        renderer->light.shadowDistance = distance;
        const PixelImage image = Draw(items);
        int dark = 0, soft = 0;  // the shadow's middle, and its edge
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int drop = plain.At(x, y).r - image.At(x, y).r;
                dark += drop > 40;
                soft += drop > 5 && drop <= 40;
            }
        return std::pair(dark, soft);
    };
    const auto [nearDark, nearSoft] = shadowOf(20.f);
    const auto [farDark, farSoft] = shadowOf(1000.f);
    EXPECT_GT(nearDark, 20);
    EXPECT_NEAR(farDark, nearDark, nearDark / 10);
    EXPECT_NEAR(farSoft, nearSoft, nearSoft / 10 + 5);
}

// The shadow map is kept while its casters stand still, and drawn again as soon as one moves or changes shape: the
// frame then shows the shadow where the caster now is.
TEST_F(Drawing, TheShadowMapIsDrawnAgainOnlyWhenACasterMovesOrChanges) {
    Mesh caster{MeshBuilder::Quad({2.f, 2.f})};
    auto items = ShadowScene(caster);
    const auto frame = [&] {
        const PixelImage image = Draw(items);
        return std::pair(image, renderer->Stats().shadowDrawCalls);
    };

    const auto [first, firstCalls] = frame();
    const auto [still, stillCalls] = frame();
    EXPECT_GT(firstCalls, 0);
    EXPECT_EQ(stillCalls, 0);
    EXPECT_EQ(still.rgba, first.rgba);

    items[1].world = At({-0.5f, -0.5f, 0}, 0.3f);
    const auto [moved, movedCalls] = frame();
    EXPECT_GT(movedCalls, 0);
    EXPECT_NE(moved.rgba, first.rgba);

    caster.Update(MeshBuilder::Quad({0.5f, 0.5f}));  // the same mesh, smaller: a smaller shadow
    const auto [shrunk, shrunkCalls] = frame();
    EXPECT_GT(shrunkCalls, 0);
    EXPECT_NE(shrunk.rgba, moved.rgba);

    renderer->light.shadows = false;  // a map left alone while shadows are off is still good when they return
    frame();
    renderer->light.shadows = true;
    const auto [back, backCalls] = frame();
    EXPECT_EQ(backCalls, 0);
    EXPECT_EQ(back.rgba, shrunk.rgba);
}

// A camera that draws a closer look at the scene into a target, as a lens does, reads the map fitted to the main
// camera: the map is drawn once for both and kept while nothing moves, and the target shows the shadow too.
TEST_F(Drawing, ACameraDrawingIntoATargetReadsTheMainCamerasShadowMap) {
    const auto items = ShadowScene(quad);
    RenderTarget target({32, 32}, {.samples = 1});
    CameraView lens = camera;
    lens.target = &target;
    lens.worldToCamera = CameraView::LookAt({-2.5f, -2.5f, -10}, {0.5f, 0.5f, 2});
    lens.orthographicSize = 1.f;
    const auto frame = [&] {
        renderer->BeginFrame(window.DrawableSize());
        renderer->FitShadows(camera, items);
        renderer->Draw(lens, items);
        const int calls = renderer->Stats().shadowDrawCalls;
        renderer->Draw(camera, items);
        std::vector<std::uint8_t> pixels(32 * 32 * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.ReadFramebuffer());
        glReadPixels(0, 0, 32, 32, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return std::pair(pixels, calls + renderer->Stats().shadowDrawCalls);
    };

    const auto [first, firstCalls] = frame();
    const auto [still, stillCalls] = frame();
    EXPECT_GT(firstCalls, 0);
    EXPECT_EQ(stillCalls, 0);

    renderer->light.shadows = false;
    const auto [plain, plainCalls] = frame();
    int darker = 0;
    for (size_t i = 0; i < plain.size(); i += 4) darker += still[i] + 20 < plain[i];
    EXPECT_GT(darker, 5);  // the shadow's patch, seen close
}

// A still scene's pass is drawn once and then kept, and the frame shows it the same. Every change to what it was
// drawn from draws it again, and the frame shows the change.
TEST_F(Drawing, TheScreensPassIsKeptUntilWhatItShowsChanges) {
    renderer->light.shadows = false;
    const std::uint8_t red[] = {255, 0, 0, 255}, blue[] = {0, 0, 255, 255};
    auto picture =
        std::make_shared<Texture>(glm::ivec2(1), TextureFormat::RGBA8, red, TextureSettings{.mipmaps = false});
    auto& white = Unlit(glm::vec4(1.f));
    white.SetTexture("_BaseMap", picture);
    Mesh shape{MeshBuilder::Quad({2.f, 2.f})};
    PropertyBlock values;
    std::vector<DrawItem> items = {
        {.world = At({0, 0, 0}, 0.5f), .mesh = &shape, .material = &white, .properties = &values}};

    const PixelImage first = Draw(items);
    EXPECT_GT(SceneDrawCalls(), 0);
    EXPECT_EQ(Centre(first), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Draw(items).rgba, first.rgba);
    EXPECT_EQ(SceneDrawCalls(), 0);

    const glm::ivec4 halfBlue(0, 0, 128, 255), black(0, 0, 0, 255);
    struct Change {
        const char* what;
        std::function<void()> make;
        glm::ivec2 pixel;
        glm::ivec4 seen;
    };
    const Change changes[] = {
        {"the texture's texels", [&] { picture->Update({0, 0}, {1, 1}, blue); }, {32, 32}, {0, 0, 255, 255}},
        {"the draw's values", [&] { values.SetColor("_BaseColor", {0.f, 0.f, 0.5f, 1.f}); }, {32, 32}, halfBlue},
        {"the item's place", [&] { items[0].world = At({-0.5f, 0, 0}, 0.5f); }, {48, 32}, black},
        {"the camera",
         [&] { camera.worldToCamera = CameraView::LookAt({-0.5f, 0, -10}, {-0.5f, 0, 0}); },
         {40, 32},
         halfBlue},
        {"the mesh's shape", [&] { shape.Update(MeshBuilder::Quad({0.5f, 0.5f})); }, {24, 32}, black},
        {"the clear colour", [&] { camera.clearColor = Green; }, {4, 4}, {0, 255, 0, 255}},
        {"the material's state", [&] { white.state.cull = CullMode::Front; }, {32, 32}, {0, 255, 0, 255}},
    };
    for (const Change& change : changes) {
        change.make();
        const PixelImage changed = Draw(items);
        EXPECT_GT(SceneDrawCalls(), 0) << change.what;
        EXPECT_EQ(glm::ivec4(changed.At(change.pixel.x, change.pixel.y)), change.seen) << change.what;
        EXPECT_EQ(Draw(items).rgba, changed.rgba) << change.what;
        EXPECT_EQ(SceneDrawCalls(), 0) << change.what << ", kept again";
    }
}

TEST_F(Drawing, ADrawMadeReadyAheadIsDrawnOnceOutOfSightForEachKindOfDraw) {
    renderer->light.shadows = false;
    auto& red = Unlit(Red);
    std::vector<DrawItem> items = {{.world = At({0, 0, 0}, 0.5f), .mesh = &quad, .material = &red}};
    const PixelImage before = Draw(items);
    Draw(items);
    ASSERT_EQ(SceneDrawCalls(), 0) << "kept";

    auto& glass = Unlit(glm::vec4(0, 0, 1, 0.5f), RenderState::Transparent());
    auto& otherGlass = Unlit(glm::vec4(0, 1, 0, 0.5f), RenderState::Transparent());
    auto& added = Unlit(Blue, RenderState::Transparent(BlendMode::Additive));
    const DrawItem pane{.world = At({0, 0, -1}, 0.5f), .mesh = &quad, .material = &glass};
    EXPECT_TRUE(renderer->Prepare(pane));
    EXPECT_FALSE(renderer->Prepare(pane)) << "once";
    EXPECT_FALSE(renderer->Prepare({.world = At({0.5f, 0, -1}), .mesh = &quad, .material = &otherGlass}))
        << "the same shader and state with other values and another place";
    EXPECT_TRUE(renderer->Prepare({.world = At({0, 0, -1}), .mesh = &quad, .material = &added})) << "another state";

    // Out of sight: the screen and the kept pass are as they were, and the item then draws as it should.
    EXPECT_EQ(Draw(items).rgba, before.rgba);
    EXPECT_EQ(SceneDrawCalls(), 0);
    items.push_back(pane);
    const glm::ivec4 blended = Centre(Draw(items));
    EXPECT_NEAR(blended.r, 128, 1);
    EXPECT_NEAR(blended.b, 128, 1);
}

// At one sample a pixel, a slanted edge is blended over a step or two while flat colour stays as it is; what is
// painted over the pass before its stretch is left sharp.
TEST_F(Drawing, OneSampleAPixelSmoothsTheEdgesButNotWhatIsPaintedOver) {
    renderer = std::make_unique<Renderer>(*shaders, 1);
    renderer->light.shadows = false;
    auto& red = Unlit(Red);
    const DrawItem items[] = {
        {.world = glm::rotate(At({0, 0, 0}, 0.5f), 0.3f, glm::vec3(0, 0, 1)), .mesh = &quad, .material = &red}};
    renderer->BeginFrame(window.DrawableSize());
    renderer->Draw(camera, items, [](RenderTarget* target, const glm::mat4&) {
        // A green strip along the bottom, whose top edge smoothing would blur.
        glBindFramebuffer(GL_FRAMEBUFFER, target ? target->DrawFramebuffer() : 0u);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 64, 8);
        glClearColor(0.f, 1.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    const PixelImage image = window.ReadPixels();

    EXPECT_EQ(Centre(image), glm::ivec4(255, 0, 0, 255));
    int blended = 0;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 64; ++x)
            if (const int r = image.At(x, y).r; r > 20 && r < 235) ++blended;
    EXPECT_GT(blended, 40) << "the quad's four slanted edges";
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(glm::ivec4(image.At(x, 56)), glm::ivec4(0, 255, 0, 255)) << x;
        EXPECT_EQ(glm::ivec4(image.At(x, 55)), glm::ivec4(0, 0, 0, 255)) << x;
    }
}

// Copies of a mesh too large to batch, with one material, go out as instances of it, each where it stands; a copy
// with values of its own is drawn apart.
TEST_F(Drawing, CopiesOfALargeMeshAreDrawnInOneCallEachInItsPlace) {
    auto& red = Unlit(Red);
    Mesh pack{MeshBuilder::Pack()};
    PropertyBlock blue, alsoBlue;
    blue.SetColor("_BaseColor", Blue);
    alsoBlue.SetColor("_BaseColor", Blue);
    const auto copy = [&](float x, const PropertyBlock* values = nullptr) {
        return DrawItem{.world = At({x, -0.5f, 0}, 0.08f), .mesh = &pack, .material = &red, .properties = values};
    };
    const DrawItem items[] = {copy(-0.6f), copy(0.f), copy(0.6f), copy(-0.6f, &blue), copy(0.6f, &alsoBlue)};
    camera.worldToCamera = CameraView::LookAt({0, 0, 10}, {0, 0, 0});  // from behind, where the blue ones stand
    const auto image = Draw(std::span(items).first(3));
    for (const int x : {13, 32, 51}) EXPECT_EQ(glm::ivec4(image.At(64 - x, 48)), glm::ivec4(255, 0, 0, 255)) << x;
    EXPECT_EQ(glm::ivec4(image.At(22, 48)), glm::ivec4(0, 0, 0, 255));  // between two copies
    EXPECT_EQ(SceneDrawCalls(), 1);
    Draw(items);
    EXPECT_EQ(SceneDrawCalls(), 2);  // the two blue ones share a call
}

// Meshes too large to batch (packs, cards) cast their shadows as instances: one call for the copies of a mesh,
// each copy's shadow where that copy stands.
TEST_F(Drawing, CopiesOfALargeMeshCastTheirShadowsInOneCall) {
    Material lit(shaders->Get("standard"));
    lit.SetColor("_BaseColor", glm::vec4(1.f)).SetFloat("_Smoothness", 0.f);
    renderer->light.direction = {0.f, 0.f, 1.f};
    camera.orthographicSize = 2.f;
    Mesh floor{MeshBuilder::Quad({4.f, 4.f})};
    Mesh pack{MeshBuilder::Pack()};
    ASSERT_GT(pack.VertexCount(), Mesh::BatchedVertexLimit);
    const auto caster = [&](glm::vec3 at) {
        return DrawItem{
            .world = At(at, 0.06f), .mesh = &pack, .material = &lit, .castsShadows = true, .receivesShadows = false};
    };
    const auto darkPixels = [&](std::vector<DrawItem> items) {
        items.push_back({.world = At({0, 0, 2}), .mesh = &floor, .material = &lit});
        const PixelImage image = Draw(items);
        int dark = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) dark += image.At(x, y).r < 150;
        return dark;
    };
    camera.worldToCamera = CameraView::LookAt({-3, -3, -10}, {0, 0, 2});  // from the side, to see the floor
    const int none = darkPixels({});  // the floor's own shading, away from the light
    const int left = darkPixels({caster({-1, 0, 0})}) - none, right = darkPixels({caster({1, 0, 0})}) - none;
    const int oneCopy = renderer->Stats().shadowDrawCalls;
    const int both = darkPixels({caster({-1, 0, 0}), caster({1, 0, 0})}) - none;
    EXPECT_EQ(renderer->Stats().shadowDrawCalls, oneCopy);  // the floor's, and one for the packs
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
    EXPECT_EQ(both, left + right);
}

TEST_F(Drawing, ItemsWithoutAMeshOrMaterialAreRefusedBeforeDrawing) {
    const DrawItem items[] = {{.mesh = &quad}};
    renderer->BeginFrame(window.DrawableSize());
    EXPECT_THROW(renderer->Draw(camera, items), std::invalid_argument);
}

TEST_F(Drawing, CardsShowTheQuarterTheirTilingPicksUnderTheirFrame) {
    // Art in four colours, bottom row first: red, green / blue, white.
    const std::uint8_t quarters[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureSettings sharp{.mipmaps = false, .filter = TextureFilter::Nearest};
    Material card(shaders->Get("card"));
    card.SetTexture("_MainTex", std::make_shared<Texture>(glm::ivec2(2, 2), TextureFormat::RGBA8, quarters, sharp));
    renderer->light.shadows = false;
    const auto show = [&](glm::vec4 tiling, float grey) {
        PropertyBlock block;
        block.SetVector("_TilingAndOffset", tiling);
        block.SetFloat("_BlackAndWhite", grey);
        const DrawItem items[] = {{.mesh = &quad, .material = &card, .properties = &block}};
        const auto image = Draw(items);
        return std::pair{glm::ivec4(image.At(8, 56)), glm::ivec4(image.At(56, 8))};  // bottom left, top right
    };
    const auto whole = show({1, 1, 0, 0}, 0.f);
    EXPECT_GT(whole.first.r, whole.first.g + 60);
    EXPECT_GT(whole.second.r, 60);  // white, lit
    EXPECT_GT(whole.second.g, 60);

    const auto bottomRight = show({0.5f, 0.5f, 0.5f, 0.f}, 0.f);  // x = 1, y = 0 of the jigsaw
    EXPECT_GT(bottomRight.first.g, bottomRight.first.r + 60);
    EXPECT_GT(bottomRight.second.g, bottomRight.second.b + 60);

    const auto grey = show({0.5f, 0.5f, 0.5f, 0.f}, 1.f);
    EXPECT_NEAR(grey.first.r, grey.first.g, 25);  // only the warm light's tint is left
    EXPECT_NEAR(grey.first.g, grey.first.b, 25);
}

TEST_F(Drawing, MeshesCheckTheirDataAndCanBeRefilled) {
    Mesh mesh(MeshBuilder::Quad(), MeshUsage::Dynamic);
    EXPECT_EQ(mesh.IndexCount(), 6u);
    mesh.Update(MeshBuilder::Page({.size = {2.f, 1.f}, .columns = 4, .rows = 1}, 0.5f));
    EXPECT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(mesh.VertexCount(), 20u);
    EXPECT_LT(mesh.GetBounds().min.z, -0.5f);

    MeshData broken = MeshBuilder::Quad();
    broken.indices.back() = 4;
    EXPECT_THROW(mesh.Update(broken), std::invalid_argument);
    broken = MeshBuilder::Quad();
    broken.uvs.pop_back();
    EXPECT_THROW(Mesh{broken}, std::invalid_argument);
    broken = MeshBuilder::Quad();
    broken.subMeshes = {{0, 3}, {3, 6}};  // the second runs past the indices
    EXPECT_THROW(Mesh{broken}, std::invalid_argument);
}

TEST(CameraViews, ConvertAHorizontalFieldOfViewForTheAspect) {
    EXPECT_NEAR(CameraView::VerticalFieldOfView(60.f, 1.f), 60.f, 1e-4f);
    EXPECT_NEAR(CameraView::VerticalFieldOfView(30.f, 0.5f), 56.3736f, 1e-3f);
    // Left-handed: a camera looking at the origin from -z sees +x on its right.
    const CameraView view{.worldToCamera = CameraView::LookAt({0, 0, -10}, {0, 0, 0})};
    const glm::vec4 right = view.Projection(1.f) * view.worldToCamera * glm::vec4(1, 0, 0, 1);
    EXPECT_GT(right.x / right.w, 0.f);
    EXPECT_NEAR(glm::length(view.Forward() - glm::vec3(0, 0, 1)), 0.f, 1e-5f);
}

}  // namespace

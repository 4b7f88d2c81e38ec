/*
 * Renders confetti and sparkles through the real renderer, offscreen, and judges them by counting
 * pixels. A helper stage builds a small lit scene in the host's world, and its captures are taken
 * at three moments: before the effects play, in mid burst and after the last particle has died.
 * The first picture is the baseline for the other two. Frames between captures advance the
 * simulation without drawing, and the pictures are also saved as PNG files for viewing.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/host.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/render/test_art.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "platform/clock.h"
#include "support/paths.h"

namespace {

// Takes 0xRRGGBB and keeps alpha apart: 0x1B1040 gives 27/255, 16/255 and 64/255.
glm::vec4 Hex(unsigned rgb, float alpha = 1.f) {
    return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
}

// The folder sits beside the baked assets. Creating it is harmless when it already exists, so
// callers can ask for a path at any time.
std::filesystem::path ShotPath(std::string_view name) {
    const auto folder = BakedAssetsPath().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Distance is measured in RGB scaled to 0 to 1, ignoring alpha. The default 0.12 allows a single
// channel to be off by about 30 of 255 levels.
int CountNear(const PixelImage& image, glm::vec4 colour, float tolerance = 0.12f) {
    int count = 0;
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x)
            count += glm::length(glm::vec3(image.At(x, y)) / 255.f - glm::vec3(colour)) < tolerance;
    return count;
}

// Counts over a box whose max is exclusive. Nothing here clamps the box, so it must fit both
// images. The threshold is in 0 to 255 units: a pixel that moved by 40 or less, all channels taken
// together, counts as unchanged.
int CountChanged(const PixelImage& before, const PixelImage& after, glm::ivec2 min, glm::ivec2 max) {
    int count = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            count += glm::length(glm::vec3(before.At(x, y)) - glm::vec3(after.At(x, y))) > 40.f;
    return count;
}

// A reveal on a stage: a lit card in front of a violet backdrop, with a glow behind it, in a host's own world.
class RevealStage {
public:
    // Objects are created without naming a world, so the host has to exist before the stage does.
    explicit RevealStage(Host& host)
        : _shaders(std::make_unique<ShaderLibrary>(BakedAssetsPath() / "shaders")), _host(host) {
        Object& camera = Object::Create("Camera");
        // The camera looks from z = -44 towards +z, so a smaller z is nearer to it: backdrop at 4,
        // glow at 2.5, card at 0, and the burst of the test at -1 in front of them.
        camera.transform.SetPosition({0, 1, -44});
        camera.transform.LookAt({0, 1.5f, 0});
        camera.Add<Camera>().clearColor = Hex(0x1B1040);
        Object& light = Object::Create("Light");
        light.transform.LookAt(glm::vec3(0.35f, -0.5f, 0.8f));
        light.Add<DirectionalLight>().shadowDistance = 60;

        Add("Backdrop", MeshBuilder::Quad({80, 80}), Material(Lit(0x3A2170)), {0, 0, 4}, {});
        auto glow = std::make_shared<::Material>(_shaders->Get("glow"), RenderState::Transparent(BlendMode::Additive));
        glow->SetColor("_Color", Hex(0xFFD96A, 0.8f)).SetFloat("_Falloff", 1.1f).SetFloat("_Intensity", 1.4f);
        // The glow only adds light to what lies behind it, so its quad is kept out of shadow
        // casting.
        Add("Glow", MeshBuilder::Quad({17, 19}), glow, {0, 0.3f, 2.5f}, {}).castsShadows = false;

        auto face = std::make_shared<::Material>(_shaders->Get("card"));
        face->SetTexture("_Template_Texture", Texture::FromImage(TestArt::CardFrame()));
        auto& card = Add("Card", MeshBuilder::Card(), face, {0, 0.3f, 0}, {-6, 8, 3});
        card.subMesh = 0;
        // Art and tint go into the renderer's own properties, which leaves the shared card
        // material as it is.
        card.properties.SetTexture("_MainTex",
                                   Texture::FromImage(TestArt::CardArt(Hex(0xFFE9A8), Hex(0xF09A1A), Hex(0xFFD23F))));
        card.properties.SetColor("_Color", Hex(0xFFD23F));
        card.properties.SetFloat("_Shiny_Value_1", 1.f);
        // One renderer draws one submesh, so the rim needs a second one on the same object,
        // sharing the mesh and transform. The reference to the first is used after this Add, so
        // components must keep their addresses when another joins.
        auto& rim = card.GetObject().Add<MeshRenderer>();
        rim.mesh = card.mesh;
        rim.material = Lit(0xF3DDB4);
        rim.subMesh = 2;
    }

    // Cameras, lights and renderers leave their lists when disabled, which a world that goes does not do.
    ~RevealStage() {
        // The shader library is a member and goes only after this body has run, so renderers are
        // switched off while their shaders still exist. The host must outlive the stage, which the
        // test gets by declaring it first.
        for (const auto& root : _host.GetWorld().ActiveScene().Roots()) root->SetActive(false);
    }

    PixelImage Capture() {
        // Particle drawing gets its shaders from this stage's library, so it is prepared before
        // the host draws.
        ParticleEmitter::PrepareDrawing(*_shaders);
        return _host.Capture();
    }

private:
    // Makes a new material at each call, so colouring one object leaves the others alone.
    std::shared_ptr<::Material> Lit(unsigned colour) {
        auto material = std::make_shared<::Material>(_shaders->Get("standard"));
        material->SetColor("_BaseColor", Hex(colour)).SetFloat("_Smoothness", 0.3f);
        return material;
    }
    // Turns a shared material into a read-only one. The name hides the class of the same name
    // inside this scope, which is why the type is written with a leading :: here.
    static std::shared_ptr<const ::Material> Material(std::shared_ptr<::Material> material) { return material; }

    // Returns the renderer so that the caller can still set shadows, submesh or properties on it.
    MeshRenderer& Add(const char* name, const MeshData& data, std::shared_ptr<const ::Material> material,
                      glm::vec3 position, glm::vec3 degrees) {
        Object& object = Object::Create(name);
        object.transform.SetPosition(position);
        object.transform.SetEulerAngles(degrees);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(data);
        renderer.material = std::move(material);
        return renderer;
    }

    std::unique_ptr<ShaderLibrary> _shaders;
    Host& _host;
};

TEST(ParticleDrawing, ARevealBurstsIntoConfettiAndARingOfSparklesOverALitCard) {
    VirtualClock clock{UtcTime{}};
    Host host(clock, {.assets = BakedAssetsPath(), .size = {540, 960}, .offscreen = true, .silent = true});
    RevealStage stage(host);
    Object& burst = Object::Create("Burst");
    burst.transform.SetPosition({0, 0.3f, -1});
    // The seeds are constant, so the same confetti and sparkles fly on each run and pixel counts
    // can be compared with bounds.
    auto& confetti = burst.AddChild("Confetti").Add<ParticleEmitter>(ParticlePresets::Confetti(), 7);
    confetti.texture = ParticleArt::Confetti();
    auto& sparkles = burst.AddChild("Sparkles").Add<ParticleEmitter>(ParticlePresets::SparkleRing(), 8);
    sparkles.texture = ParticleArt::Sparkle();

    // Taken before either effect plays, so later differences from it come from particles.
    const PixelImage calm = stage.Capture();
    calm.SavePng(ShotPath("particles_stage.png"));
    confetti.Play();
    sparkles.Play();
    for (int frame = 0; frame < 34; ++frame) host.Frame(false);
    EXPECT_EQ(confetti.GetObject().Require<MeshRenderer>().mesh, nullptr) << "frames not drawn build no quads";

    const PixelImage festive = stage.Capture();
    festive.SavePng(ShotPath("particles_reveal_3d.png"));
    // The tolerance of 0.2 lets one channel stray by 51 of 255 levels, leaving room for blending
    // and edges.
    for (const unsigned paper : {0xF0428Au, 0xFFD23Fu, 0x3BA7FFu, 0x5ECB4Au})
        EXPECT_GT(CountNear(festive, Hex(paper), 0.2f), 150) << std::hex << paper;
    // Image rows count from the top.
    EXPECT_GT(CountChanged(calm, festive, {0, 0}, {540, 300}), 2000) << "confetti rises over the card";
    // The ring: left and right of the card, where only sparkles (and passing confetti) reach.
    EXPECT_GT(CountChanged(calm, festive, {20, 350}, {110, 600}), 300);
    // Mirrors the box on the left: 540 - 110 = 430 and 540 - 20 = 520. Each holds 90 x 250 = 22500
    // pixels, so 300 changed ones are a little over one in a hundred.
    EXPECT_GT(CountChanged(calm, festive, {430, 350}, {520, 600}), 300);

    for (int frame = 0; frame < 300; ++frame) host.Frame(false);
    EXPECT_EQ(confetti.ParticleCount() + sparkles.ParticleCount(), 0);
    const PixelImage after = stage.Capture();
    // Asks for zero changes over the whole picture, so the stage itself has to render the same way
    // twice, within the threshold of CountChanged.
    EXPECT_EQ(CountChanged(calm, after, {0, 0}, {540, 960}), 0) << "a finished effect draws nothing";
}

}  // namespace

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "platform/window.h"

namespace {

/// Scenery as the home shop builds it: `range(0)` small boxes (shelves, stripes, knobs) in a grid, painted with four
/// materials, lit and shadowed, drawn at 540x1170 through an offscreen window on whatever GL the machine has (the
/// software renderer without a GPU). Each iteration draws one frame and waits for it; `drawCalls` tells how many
/// calls the boxes took, shadows included.
void SceneryFrame(benchmark::State& state) {
    Window window({.size = {540, 1170}, .offscreen = true});
    ShaderLibrary shaders(BAKED_ASSETS "/shaders");
    Renderer renderer(shaders);
    renderer.light.shadows = true;
    renderer.light.shadowDistance = 140;
    const Mesh box(MeshBuilder::Box({1.6f, 0.5f, 0.8f}));
    std::vector<std::unique_ptr<Material>> paints;
    for (const glm::vec4& colour : {glm::vec4(0.79f, 0.5f, 0.25f, 1), glm::vec4(0.94f, 0.26f, 0.54f, 1),
                                    glm::vec4(1, 0.96f, 0.86f, 1), glm::vec4(0.48f, 0.33f, 0.84f, 1)}) {
        paints.push_back(std::make_unique<Material>(shaders.Get("standard")));
        paints.back()->SetColor("_BaseColor", colour);
    }
    std::vector<DrawItem> items;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at{static_cast<float>(i % 10) * 2 - 9, static_cast<float>(i / 10 % 20) - 10, i / 200 * 2.f};
        items.push_back({.world = glm::translate(glm::mat4(1.f), at), .mesh = &box, .material = paints[i % 4].get()});
    }
    const CameraView camera{.worldToCamera = CameraView::LookAt({0, 2, -40}, {0, 0, 0}),
                            .fieldOfView = 40,
                            .clearColor = glm::vec4(0.1f, 0.06f, 0.25f, 1)};
    for (auto _ : state) {
        renderer.BeginFrame(window.DrawableSize());
        renderer.Draw(camera, items);
        benchmark::DoNotOptimize(window.ReadPixels());
    }
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
}

}  // namespace

BENCHMARK(SceneryFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "platform/window.h"
#include "support/paths.h"

/// An offscreen window of the given size with the game's shaders and a renderer, for tests that draw.
class RenderTest : public testing::Test {
protected:
    explicit RenderTest(glm::ivec2 size = {64, 64})
        : window({.size = size, .offscreen = true}),
          shaders(std::make_unique<ShaderLibrary>(BakedAssetsPath() / "shaders")),
          renderer(std::make_unique<Renderer>(*shaders)) {}

    ~RenderTest() override {
        renderer.reset();
        shaders.reset();
    }

    /// The draw calls of the last frame's scenes, without the shadow map's and the screen pass's copies.
    int SceneDrawCalls() const {
        const RenderStats& stats = renderer->Stats();
        return stats.drawCalls - stats.shadowDrawCalls - stats.passDrawCalls;
    }

    Window window;
    std::unique_ptr<ShaderLibrary> shaders;
    std::unique_ptr<Renderer> renderer;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

/// A table with cards lying and tilted, a pack, a glow and a UI layer on top: the frame render tests look at.
class TestScene {
public:
    TestScene(Renderer& renderer, ShaderLibrary& shaders);

    /// Draws the whole frame at the renderer's screen size; `time` moves the floating card and its foil.
    void DrawFrame(glm::ivec2 screen, float time);

    CameraView camera;
    float renderScale = 1.f;

private:
    void DrawUi(glm::vec2 screen, float time);

    Renderer& _renderer;
    SpriteBatch _batch;
    std::vector<std::unique_ptr<Mesh>> _meshes;
    std::vector<std::unique_ptr<Material>> _materials;
    std::vector<std::unique_ptr<PropertyBlock>> _blocks;
    std::vector<DrawItem> _items;
    std::shared_ptr<Texture> _panel, _button, _glyphs, _art, _disc, _vignette;
    std::size_t _floating = 0;
};

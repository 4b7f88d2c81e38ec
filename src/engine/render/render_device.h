#pragma once

#include <glm/mat4x4.hpp>

#include <memory>
#include <unordered_map>

#include "engine/render/material.h"

class Texture;

/// What the renderer counted since the frame began.
struct RenderStats {
    int drawCalls = 0;
    int shadowDrawCalls = 0;  // of drawCalls, those into the shadow map
    int passDrawCalls = 0;    // of drawCalls, those that smooth the screen's 3D pass and stretch it over the screen
    int culled = 0;           // items left out because no camera could see them
};

/// The GL state that the 3D renderer and the sprite batcher share: which program and blend, cull and depth modes
/// are set, so that nothing is set twice in a row, and how a draw's uniforms are found. For engine/render's own
/// use; one lives inside each Renderer.
class RenderDevice {
public:
    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    void Use(const Shader& shader);
    void Apply(const RenderState& state);

    /// Matrices are built-ins only: the renderer sets them by id before it writes a draw's uniforms.
    void SetMatrix(int id, const glm::mat4& matrix) { _matrices[id] = matrix; }
    /// Frame-wide values, below every material: the light, the camera, the time.
    PropertyBlock& Globals() { return _globals; }
    /// The depth texture that shadow samplers read; 0 reads "no shadow".
    void SetShadowMap(unsigned texture) { _shadowMap = texture; }

    /// Writes every uniform of the program in use: the draw's block wins over the material, which wins over the
    /// globals, which win over the shader's own defaults. Textures nobody set read as white or clear.
    void WriteUniforms(const Shader& shader, const PropertyBlock& material, const PropertyBlock* block);

    /// Forgets what it believed was set, after someone else touched GL.
    void Invalidate();

    RenderStats stats;

private:
    const Shader* _program = nullptr;
    std::optional<RenderState> _state;
    std::unordered_map<int, glm::mat4> _matrices;
    PropertyBlock _globals;
    unsigned _shadowMap = 0;
    unsigned _noShadow = 0;
    std::shared_ptr<Texture> _white;
    std::shared_ptr<Texture> _clear;
};

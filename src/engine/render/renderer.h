#pragma once

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/property_block.h"
#include "engine/render/render_device.h"

class Mesh;
class MeshBatch;
class Material;
class PropertyBlock;
class RenderTarget;
class Shader;
class ShaderLibrary;

/// One mesh to draw this frame. The pointers must stay valid until Renderer::Draw returns.
struct DrawItem {
    glm::mat4 world{1.f};
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;  // per-draw values over the material's
    int subMesh = -1;                           // -1 draws them all
    int layer = 0;                              // 0 to 31, matched against a camera's culling mask
    bool castsShadows = true;
    bool receivesShadows = true;
};

/// Draws meshes as cameras see them, lit by the one directional light with a soft shadow map. Each Draw draws
/// opaque items first (near to far, by their far sides), then transparent items from the back to the front, leaving
/// out whatever the camera's mask or frustum excludes. Small meshes that share a material and its per-draw values go
/// in one call: the opaque ones where the nearest of them would be drawn, the transparent ones where they follow each
/// other, the shadow casters all together.
///
/// What a camera draws for the screen goes into a pass of the renderer's own, which may run at a reduced render
/// scale, and is then stretched over the viewport, so what is drawn after it (UI, text) stays sharp. That pass's
/// edges are smoothed by multisampling it, or, at one sample a pixel, by an edge-smoothing filter as it is stretched:
/// a renderer that draws on the CPU pays for every sample, and the filter costs it a fraction of that.
///
/// Each frame: BeginFrame with the window's drawable size, Draw once per camera in camera order, then a SpriteBatch
/// Begin/End per canvas in sorting order, then Window::Present. Needs the window's context; a missing mesh or
/// material in an item throws std::invalid_argument before anything is drawn.
class Renderer {
public:
    /// `samples` a pixel for the screen's 3D passes; 1 smooths them by filtering instead.
    explicit Renderer(ShaderLibrary& shaders, int samples = 4);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Light light;

    /// Starts a frame: resets the counts and the state cache and sets `_Time` (seconds) for every shader.
    void BeginFrame(glm::ivec2 screenSize, float time = 0.f);
    /// Paints over the screen's 3D pass, tested against its depth, before anything else is drawn over it: into
    /// `target`, or straight onto the screen when that is null, through the world-to-clip matrix that fits there.
    using PaintOver = std::function<void(RenderTarget* target, const glm::mat4& worldToClip)>;
    /// Fits this frame's shadow map to the view of its main camera, and has every view drawn after it this frame read
    /// that map: a camera that draws part of the scene into a target, such as a lens, then neither draws a map of its
    /// own nor makes the main camera's be drawn again. Without it each view fits the map to itself.
    void FitShadows(const CameraView& view, std::span<const DrawItem> items);
    /// `paintOver` runs only when the view draws for the screen, through the renderer's own pass.
    void Draw(const CameraView& view, std::span<const DrawItem> items, const PaintOver& paintOver = {});
    /// Makes ready, out of sight, what an item's first draw on screen would otherwise make in its frame: its textures
    /// go onto the GPU, and a shader, state and kind of textures not drawn with before are drawn once into a scratch
    /// target, for a driver that builds its programs as they are first used (a software one spends milliseconds on
    /// each). Between frames; returns whether it drew.
    bool Prepare(const DrawItem& item);

    glm::ivec2 ScreenSize() const { return _screenSize; }
    const RenderStats& Stats() const { return _device.stats; }
    RenderDevice& Device() { return _device; }

private:
    struct Visible {
        const DrawItem* item;
        float depth;
        std::size_t index;  // keeps submission order among equals
    };
    struct Output {
        unsigned framebuffer;
        glm::ivec4 viewport;
    };

    Output OutputOf(const CameraView& view) const;
    std::vector<Visible> Gather(std::span<const DrawItem> items, const CameraView& view, const glm::mat4& worldToClip,
                                bool casters);
    /// Fits the shadow map to a view whose visible items are `visible`, and draws it if it must; false when there
    /// are to be no shadows.
    bool FitShadowsTo(const CameraView& view, float aspect, std::span<const Visible> visible,
                      std::span<const DrawItem> items);
    /// Draws the shadow map for the view's first `distance` units, unless it already holds just these casters as
    /// this light sees them; false when nothing casts into it.
    bool RenderShadows(const CameraView& view, float aspect, float distance, std::span<const DrawItem> items);
    /// Whether the shadow map must be drawn again for these casters; remembers them as drawn when it must.
    bool ShadowMapChanged(const glm::mat4& worldToLightClip, std::span<const Visible> casters);
    void DrawQueue(std::span<const Visible> visible);
    void DrawCasters(std::span<const Visible> casters);
    /// A shader's variant that draws copies of a mesh in one call, and where its transforms go.
    struct Instancing {
        std::shared_ptr<Shader> shader;
        int transforms;
    };
    /// The instanced variant of a shader, made on first use; null for a shader that has none.
    const Instancing* InstancingOf(const Shader& shader);
    void DrawInstances(const Instancing& instancing, std::span<const Visible> copies);
    /// Casters too large to batch, each mesh's copies drawn as instances of it.
    void DrawLargeCasters(std::vector<const DrawItem*>& casters);
    static constexpr std::size_t InstancesPerCall = 32;
    /// Smooths the screen's pass and stretches it over the output, and lets `paintOver` paint over it.
    void FinishPass(const Output& output, const glm::mat4& worldToClip, const PaintOver& paintOver);
    /// Gives the output the pass's depth under its viewport; false where the driver cannot copy it.
    bool CopyPassDepth(const Output& output);
    /// Draws a target's colour over the output's viewport through a full-viewport shader.
    void Copy(const RenderTarget& source, const Output& output, const Shader& shader, BlendMode blend);
    /// Whether the screen's pass must be drawn again for these draws; remembers them as drawn when it must.
    bool PassChanged(const CameraView& view, const glm::mat4& worldToClip, glm::ivec2 size, bool shadows,
                     std::span<const Visible> visible);

    /// What a driver builds a program for: a shader with its state and the kinds of textures it reads.
    struct DrawKind {
        const Shader* shader;
        RenderState state;
        std::vector<int> textures;
        bool operator==(const DrawKind&) const = default;
    };
    static DrawKind KindOf(const DrawItem& item);

    RenderDevice _device;
    std::unique_ptr<MeshBatch> _batch;
    ShaderLibrary& _library;
    std::unordered_map<const Shader*, Instancing> _instancing;
    std::shared_ptr<Shader> _shadowShader;
    std::shared_ptr<Shader> _instancedShadowShader;
    int _shadowInstanceTransforms = -1;  // the instanced shadow shader's array of transforms
    std::vector<glm::mat4> _instanceTransforms;
    std::shared_ptr<Shader> _stretchShader;
    std::shared_ptr<Shader> _smoothingShader;
    std::unique_ptr<RenderTarget> _pass;     // the screen's 3D pass
    std::unique_ptr<RenderTarget> _scratch;  // where Prepare draws
    std::vector<DrawKind> _prepared;
    bool _paintsIntoPass = false;  // the driver cannot give the screen the pass's depth
    int _samples = 1;
    unsigned _shadowFramebuffer = 0;
    unsigned _shadowTexture = 0;
    int _shadowSize = 0;
    /// What the shadow map holds: the light's view of each caster, in the order they were drawn.
    struct ShadowCaster {
        std::uint64_t meshRevision;
        int subMesh;
        glm::mat4 toLightClip;
        bool operator==(const ShadowCaster&) const = default;
    };
    std::vector<ShadowCaster> _shadowContents, _wantedShadowContents;
    int _shadowMapDraws = 0;
    std::optional<bool> _frameShadows;  // whether this frame's views read the map fitted to its main camera
    /// What the screen's pass holds; `kept` is false once it holds what cannot be drawn again the same way.
    struct PassDraw {
        std::uint64_t meshRevision;
        int subMesh;
        glm::mat4 world;
        const Shader* shader;
        RenderState state;
        PropertyBlock material;
        PropertyBlock properties;
        bool receivesShadows;
        bool operator==(const PassDraw&) const = default;
    };
    struct PassContents {
        bool kept = false;
        glm::mat4 worldToClip{1.f};
        glm::vec3 cameraPosition{0.f};
        glm::ivec2 size{0};
        std::optional<glm::vec4> clearColor;
        Light light;
        int shadowMapDraws = 0;
        std::vector<PassDraw> draws;
        std::vector<std::uint64_t> textures;
        bool operator==(const PassContents&) const = default;
    };
    PassContents _passContents, _wantedPassContents;
    unsigned _emptyVertexArray = 0;
    glm::ivec2 _screenSize{1};
};
